// What `main` sets up for the whole process before anything else, and the command line as the
// program takes it: UTF-8 words.
#pragma once

#include <string>
#include <vector>

namespace kw58::host {

// A reader that went away (a closed pipe on standard error) makes a write fail instead of
// killing the game (POSIX). On Windows: the console shows UTF-8, and a program started from a
// terminal writes its messages there; the command line is read wide, so that a file named
// 記録.kw58 reaches the program whole. Returns the arguments after the program's name.
std::vector<std::string> startProcess(int argc, char** argv);

}  // namespace kw58::host
