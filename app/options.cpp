/*
 * Turns the command line into one Options value and supplies the help and version texts.
 * parseOptions goes through the arguments once from left to right, filling the window, replay and
 * script parts side by side because the mode is not known yet, and stops at the first bad
 * argument. After that pass it picks the mode and refuses options that cannot go together. Errors
 * come back as a value with Mode::Error and a message, which the caller prints.
 */
#include "app/options.h"

#include <charconv>
#include <optional>

#include "app/version.h"
#include "host/platform/outside_text.h"

namespace kw58::app {
namespace {

// An option given as "--name value" or "--name=value".
struct Argument {
  std::string name;
  // Empty optional when no '=' was given; "--out=" holds an empty string instead, so it does not
  // take the next argument as its value.
  std::optional<std::string> inlineValue;
};

// Splits at the first '=', so "--out=a=b" gives "--out" and "a=b". Text without a leading "--"
// stays whole: "-h=x" is the name "-h=x", which parseOptions then refuses.
Argument splitArgument(const std::string& text) {
  const std::size_t equals = text.find('=');
  if (text.rfind("--", 0) != 0 || equals == std::string::npos) return {text, std::nullopt};
  return {text.substr(0, equals), text.substr(equals + 1)};
}

std::optional<int> parseScale(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "2x" stops early, "+2" and " 2" do not start with a
  // digit, and a number too big for int sets the error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < kMinScale || value > kMaxScale) return std::nullopt;
  return value;
}

// Starts from a fresh Options, so nothing parsed before the error reaches the caller.
Options failure(std::string message) {
  Options options;
  options.mode = Mode::Error;
  options.error = std::move(message);
  return options;
}

// Must list each option whose branch in parseOptions reads the value. One left out would see an
// empty value, and the word after it would be parsed as an argument of its own.
bool takesValue(const std::string& name) {
  return name == "--scale" || name == "--script" || name == "--out" || name == "--record" ||
         name == "--replay" || name == "--lang";
}

// Only chooses the message for a name given with '=': "--help=yes" takes no value, while
// "--foo=yes" is unknown. "-h" is not needed here, as splitArgument never splits it.
bool isFlag(const std::string& name) {
  return name == "--help" || name == "--version" || name == "--square" || name == "--fullscreen" ||
         name == "--stats" || name == "--continue" || name == "--new";
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
  Options options;
  bool help = false;
  bool version = false;
  // These two remember that a window or script option was seen, for the checks after the loop; the
  // options may come before or after --script.
  bool windowOption = false;
  bool scriptOnlyOption = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const Argument argument = splitArgument(arguments[i]);
    const std::string& name = argument.name;
    std::string value;
    if (takesValue(name)) {
      if (argument.inlineValue) {
        value = *argument.inlineValue;
      } else if (i + 1 < arguments.size()) {
        // Takes the next argument whatever it looks like and skips it in the loop: "--out --stats"
        // names a directory "--stats" and does not turn the counters on.
        value = arguments[++i];
      } else {
        return failure(host::quoteOutside(name) + " needs a value");
      }
    } else if (argument.inlineValue) {
      if (isFlag(name)) return failure(host::quoteOutside(name) + " takes no value");
      return failure("unknown option '" + host::quoteOutside(name) + "'");
    }

    if (name == "--help" || name == "-h") {
      // Only noted here, so the loop still checks the rest: "--help --scale 9" is an error, not
      // the help.
      help = true;
    } else if (name == "--version") {
      version = true;
    } else if (name == "--square") {
      options.window.square = true;
      windowOption = true;
    } else if (name == "--fullscreen") {
      options.window.fullscreen = true;
      windowOption = true;
    } else if (name == "--scale") {
      const std::optional<int> scale = parseScale(value);
      if (!scale)
        return failure("--scale must be a whole number from 1 to 4, not '" +
                       host::quoteOutside(value) + "'");
      // A repeated option overwrites the earlier one: "--scale 2 --scale 3" leaves 3.
      options.window.scale = *scale;
      windowOption = true;
    } else if (name == "--lang") {
      const std::optional<console::Language> language = console::languageNamed(value);
      if (!language) return failure("--lang must be en or ja, not '" + value + "'");
      // Stored for both hosts, as the mode is still open. It does not count as a window option, so
      // --lang also goes with --script.
      options.window.language = language;
      options.script.language = language;
    } else if (name == "--continue") {
      options.replay.continueGame = true;
    } else if (name == "--new") {
      options.replay.newGame = true;
    } else if (name == "--script") {
      // An empty path means "not given" in the checks below, so an empty name has to be refused
      // here, as it is for --record and --replay.
      if (value.empty()) return failure("--script needs a file name");
      options.script.scriptPath = value;
    } else if (name == "--record" || name == "--replay") {
      if (value.empty()) return failure(name + " needs a file name");
      (name == "--record" ? options.replay.recordPath : options.replay.replayPath) = value;
    } else if (name == "--out") {
      if (value.empty()) return failure("--out needs a directory name");
      options.script.outDir = value;
      options.script.outGiven = true;
      scriptOnlyOption = true;
    } else if (name == "--stats") {
      options.script.stats = true;
      // Tests the first character only, so a lone "-" is an unknown option too. An empty argument
      // falls through to the unexpected ones.
      scriptOnlyOption = true;
    } else if (name.rfind('-', 0) == 0) {
      return failure("unknown option '" + host::quoteOutside(name) + "'");
    } else {
      return failure("unexpected argument '" + host::quoteOutside(name) + "'");
    }
  }

  host::ReplayOptions& replay = options.replay;
  // The order decides which answer wins: help comes before version, and both before the
  // combination checks, so "--help --out d" shows the help although --out lacks --script.
  if (help) {
    options.mode = Mode::Help;
  } else if (version) {
    options.mode = Mode::Version;
  } else if (!options.script.scriptPath.empty()) {
    if (windowOption)
      return failure("--square, --scale and --fullscreen need a window, not --script");
    if (!replay.recordPath.empty() || !replay.replayPath.empty() || replay.continueGame ||
        replay.newGame) {
      return failure("--record, --replay, --continue and --new need a window, not --script");
    }
    options.mode = Mode::Script;
  } else if (scriptOnlyOption) {
    // Reached only without --script, so --out or --stats has nothing to act on.
    return failure("--out and --stats belong to --script");
  } else if (!replay.recordPath.empty() && !replay.replayPath.empty()) {
    // From here on the mode keeps its default, Mode::Window, and just the replay options are
    // checked against each other. --new with --record passes.
    return failure("--record and --replay cannot be used together");
  } else if (replay.continueGame && (!replay.recordPath.empty() || !replay.replayPath.empty())) {
    return failure("--continue cannot be used with --record or --replay");
  } else if (replay.newGame && replay.continueGame) {
    return failure("--continue and --new cannot be used together");
  } else if (replay.newGame && !replay.replayPath.empty()) {
    return failure("--new cannot be used with --replay");
  }
  // The window keeps the player's game; watching a replay is not playing one.
  replay.keep = options.mode == Mode::Window && replay.replayPath.empty();
  // Also true with --record; the script, help and version modes leave the header unfilled.
  if (replay.keep) {
    std::string line = "options:";
    // Quoted as messages quote outside text: no argument can add a line or a control byte.
    for (const std::string& argument : arguments) line += " " + host::quoteOutside(argument);
    // Two header lines: the recording head with the version, then the arguments in the order
    // given, or a bare "options:" when there were none.
    replay.header = {host::recordingHead(kVersion), line};
  }
  return options;
}

// The range 1..4 is written out here and in the --scale message, so both need changing along with
// kMinScale and kMaxScale. The text ends with its own newline because writeOut adds none.
std::string usageText() {
  return "usage: kw58 [--continue | --new] [--lang en|ja] [--square] [--scale N] [--fullscreen]\n"
         "       kw58 --record FILE | --replay FILE [--lang en|ja] [window options]\n"
         "       kw58 --script FILE [--lang en|ja] [--out DIR] [--stats]\n"
         "       kw58 -h | --help | --version\n"
         "\n"
         "Plays the slime race in a window, at 4:3 as the original monitor showed its\n"
         "640 x 400 picture (1280 x 960 unless --scale says otherwise). The window options\n"
         "are --square, --scale N and --fullscreen.\n"
         "\n"
         "  --square        square pixels: 640 x 400 scaled by whole numbers\n"
         "  --scale N       N = 1..4: a window of 640N x 480N (640N x 400N with --square)\n"
         "  --fullscreen    start in full screen\n"
         "  --lang L        L = en or ja: the game's screens in English or in Japanese (ja)\n"
         "  --continue      continue the game the window last left unfinished\n"
         "  --new           start a new game without asking; the kept one is set aside\n"
         "  --record FILE   write this game to FILE as a script that replays it\n"
         "  --replay FILE   watch a recorded game in the window (Escape ends it)\n"
         "  --script FILE   play the keys and clock times of FILE with no window\n"
         "  --out DIR       where the script's snapshots go (default: current directory)\n"
         "  --stats         print counters to standard error at the end of a script\n"
         "  -h, --help      show these options and the window keys\n"
         "  --version       show the name and version\n"
         "\n"
         "Keys while playing:\n"
         "  Alt+Enter, F11  toggle full screen\n"
         "  F12             save the picture as kw58-YYYYMMDD-HHMMSS.png in the pictures folder\n"
         "  Pause, Alt+P    pause the game, and go on again\n"
         "\n"
         "The window keeps its size, 4:3 or square, full screen and the screens' language\n"
         "for the next start, in $XDG_CONFIG_HOME/kw58/window.conf; --square, --scale,\n"
         "--fullscreen and --lang override it (--scale N without --square means 4:3). A\n"
         "size too big for the desktop is reduced to the largest that fits, with one line\n"
         "on standard error. F12's pictures go to XDG_PICTURES_DIR of\n"
         "$XDG_CONFIG_HOME/user-dirs.dirs, else to the home folder.\n"
         "\n"
         "A recording replays and continues with the screens in the language it was made\n"
         "in, whatever --lang says.\n"
         "\n"
         "The game in progress is kept in $XDG_STATE_HOME/kw58/last.kw58 (~/.local/state\n"
         "without it) as --record writes it; closing the window leaves it there for\n"
         "--continue, and a game that ends (game over, Q, a break) leaves nothing. With a\n"
         "game kept, a plain start asks first: Continue (Return) or New game (Escape).\n"
         "A kept game that a new one replaces, or that cannot be continued, is moved aside\n"
         "to unfinished-YYYYMMDD-HHMMSS.kw58 in the same folder (the 10 newest stay).\n"
         "\n"
         "Exit status: 0 game ended or window closed, 1 no window, 2 bad command line or\n"
         "script error, 3 script used up while the game waits for a key, 4 a replay's\n"
         "check found another screen, 70 internal error.\n";
}

std::string versionText() {
  return "kw58 " + std::string(kVersion) + "\n";
}

}  // namespace kw58::app
