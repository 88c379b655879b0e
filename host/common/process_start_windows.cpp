#include "host/common/process_start.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>

#include "host/common/windows_files.h"

namespace kw58::host {

std::vector<std::string> startProcess(int argc, char** argv) {
  // The game's messages and --help are UTF-8.
  SetConsoleOutputCP(CP_UTF8);
  // Standard input, output and error carry bytes as they are: a recording read from a pipe or
  // a snapshot written to one is the same file as on Linux.
  for (FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return {argv + 1, argv + argc};
  for (int i = 1; i < count; ++i) arguments.push_back(utf8FromWide(words[i]));
  LocalFree(static_cast<void*>(words));
  return arguments;
}

}  // namespace kw58::host
