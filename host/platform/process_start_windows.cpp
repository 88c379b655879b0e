#include "host/platform/process_start.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>

#include "host/platform/windows_files.h"

namespace kw58::host {

namespace {

// kw58.exe is a program of the Windows subsystem, so that Explorer opens no console window
// beside the game's. Started from a terminal it has none either: it joins the terminal's
// console for what it writes there (--help, --version, messages). Streams already given to it
// (redirected to a file or a pipe) stay as they are.
void joinTheTerminal() {
  if (AttachConsole(ATTACH_PARENT_PROCESS) == 0) return;
  const auto unset = [](FILE* stream) {
    return _fileno(stream) < 0 || _get_osfhandle(_fileno(stream)) < 0;
  };
  if (unset(stdout)) std::freopen("CONOUT$", "w", stdout);
  if (unset(stderr)) std::freopen("CONOUT$", "w", stderr);
  if (unset(stdin)) std::freopen("CONIN$", "r", stdin);
}

}  // namespace

std::vector<std::string> startProcess(int argc, char** argv) {
  joinTheTerminal();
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
