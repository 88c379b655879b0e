// The calls between the web host and its page (host/web/page/). The page owns the canvas, the
// keyboard, the input method, the clock and Web Audio; the host asks it for keys and time and
// hands it finished pictures and the keys the asking screen takes. The async calls suspend the
// game (Asyncify) and let the browser run until they return.
//
// Module.kw58Page, the page's object the game calls (each call below says which member):
//   now() -> number                timeOfDay() -> number
//   takeKey() -> {token} | {text} | null
//   present(rgba, top, bottom, cursorOn, row, column, colour)   lineEntry(on, row, column)
//   screen(info)   screenText(text)   beep()             ended(status)
//   recordLine(line)   money(n)   entryRefused(why)   keptRecord() -> string | null   watchRecord()
//   -> string | null continued(ok, reason) waitForInput(ms), waitUntil(start, length, deadline,
//   yieldFirst), yieldToBrowser(): promises (host/web/page/pacing.js has them)
//
// The wasm's own exports, for the page once the module is ready (Module.onRuntimeInitialized,
// or any time after the first present). Each returns a pointer to JSON or text, valid until the
// next call of the same export. Call them directly, not through ccall: while the game sleeps in
// a wait, ccall would take them for async calls and hand back a promise.
//   JSON.parse(Module.UTF8ToString(Module._kw58_picture_layout(width, height, square ? 1 : 0)))
//     -> {x, y, width, height, columnScale, rowScale, interpolated}: where the 640 x 400
//        picture goes in an area of width x height pixels (CSS or device pixels, as given),
//        the window's own rule (host/common/picture_layout.h): square, the largest whole
//        scale that fits (at least 1); else the largest 4:3 area, each pixel first repeated
//        columnScale times across and rowScale times down, then, if interpolated, resized
//        linearly to width x height.
//   JSON.parse(Module.UTF8ToString(Module._kw58_cell_rect(width, height, square ? 1 : 0, row,
//                                                         column)))
//     -> {x, y, width, height}: the pixels of text cell (row, column), both from 1, there.
//   Module.UTF8ToString(Module._kw58_picture_name(year, month, day, hour, minute, second, n))
//     -> "kw58-YYYYMMDD-HHMMSS.png", or "kw58-YYYYMMDD-HHMMSS-N.png" for n >= 2: F12's name
//        (month 1..12).
//   Module.UTF8ToString(Module._kw58_record_name(year, month, day, hour, minute, second))
//     -> "kw58-YYYYMMDD-HHMMSS.kw58": the name of a downloaded recording (month 1..12).
//   Module.UTF8ToString(Module._kw58_version())
//     -> the version a record's head names ("# kw58 VERSION recording", its first line).
//   Module._kw58_play_again()
//     starts a new game (no kept record or recording is asked for) once ended() has been
//     called and has returned; does nothing while a game runs. It returns when the new game
//     first waits, and the game goes on by itself from there.
//
// How a game begins (main, once the module runs): watchRecord() first; a string is a recording
// to watch: it plays at the game's own pace with the player's keys ignored, records nothing and
// tells no money; where it ends (or a check finds another screen, written with printErr) the
// game stands still until a key, then ended(0) (ended(4) after a failed check); a text that is
// no script gives ended(2) with the reason through printErr. To watch another recording the
// page reloads (or starts the module anew) with it. Otherwise keptRecord(): null is a new game;
// a string is brought back with no delays and nothing shown, then continued(true, '') where the
// live game takes over (money(n) and screen(info) follow at once, for the screen it is handed),
// or continued(false, reason) when it is refused, and a new game starts. Either way the
// game's own record goes to recordLine from its head line on: a continued game writes a record
// of its own (its head first) while it is brought back; keep the old one until
// continued(true, '') and drop the new lines on continued(false, ...), where a new record
// begins with its head again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/language.h"

namespace kw58::host::page {

// Milliseconds on the game's clock: the page's monotonic clock, standing still while the page
// is hidden (the game is paused then).
double now();

// The time of day as hours * 1000000 + minutes * 10000 + seconds * 100 + hundredths: the
// browser's local time, or the value of ?clock= at every reading.
int timeOfDay();

// The oldest key the page holds, written to `buffer` (UTF-8): its length (0 when none) for a
// key's token ({token: 'up'}: console/key_tokens.h, Ctrl+C is 'ctrl-c'), plus kTypedText for
// one character of typed text ({text: '５'}, from the input method or a printable key).
inline constexpr int kTypedText = 0x100;
int takeKey(char* buffer, int capacity);

// The keys the asking screen takes changed (console::KeysAsked): Module.kw58Page.screen
// gets the table as an object (host/common/page_json.h), {screen, phase, channel, [shows,]
// anyKey, text, keys: [{key, word}], moreKeys: [{key, word}]}:
//   screen   "title" (the settings menu), "speed", "colour" (the colour menu, and with
//            channel "red", "green" or "blue" its sub-menus), "roster" (phase "brackets":
//            the slime for the next bracket, 0-9; "start": "Push G key."), "board" (the odds
//            board), "entry" (the stake being typed), "race", "result" (phase "any-key":
//            "Push Any Key"; "choice": G, R, Q), "game-over", "watching" while a recording
//            is watched (the replay's own table, host/recording/replay_host.h: Escape, and any
//            key at its end; `shows` names the game's screen shown), or "none" while the game
//            is busy between screens and takes no key.
//   anyKey   any key at all goes on; keys holds one ("space") to offer for it.
//   text     (entry) every typed character goes into the line besides the keys listed.
//   keys     the keys to offer, in order: the token and the screen's own word for it (UTF-8,
//            "速度", "購入", "Start"; empty where the screen prints none). Letters are listed
//            once, lower case: the screen takes both cases.
//   moreKeys keys the screen takes with no button of their own (entry: ctrl-c breaks, as Ctrl+C
//            does natively: the program ends with "*Break*").
// Sent only on a change, never per poll.
void screen(const std::string& json);

// The text layer of the screen the game waits on (host/common/text_layer.h), sent when the
// game waits for a key and the screen changed since the last one sent.
void screenText(const std::string& text);

// A 640 x 400 RGBA picture for the canvas, of which only rows top..bottom - 1 changed since
// the last present (none when top == bottom: only the cursor changed), and where the blinking
// entry cursor is (row and column from 1, text colour 0..7), or cursorOn false for none; the
// page draws it as host/common/entry_cursor.h says, from the constants it is built with
// (tools/page_constants.cpp).
// Module.kw58Page.present(rgba, top, bottom, cursorOn, row, column, colour).
void present(const std::uint8_t* rgba, int top, int bottom, bool cursorOn, int row, int column,
             int colour);

// Line entry started or ended: the page moves focus to its text field at the entry cursor so
// that an input method composes there, and back to the canvas after.
void lineEntry(bool on, int row, int column);

void beep();

// The game ended with this exit status.
void ended(int status);

// One line of the game's record as the recorder writes it, without its newline:
// Module.kw58Page.recordLine(line). A record begins with its head line ("# kw58 VERSION
// recording"), and a game that ended has "# end: HOW" for its last line.
void recordLine(std::string_view line);

// The money the player holds changed: Module.kw58Page.money(n).
void money(double money);

// Module.kw58Page.screens(): the language a new game's screens are in, 'en' for English (anything
// else is Japanese). A kept game and a recording keep the language they name.
console::Language screensLanguage();

// Line entry refused the player's line: Module.kw58Page.entryRefused(why), why being
// "not-a-number", "too-large", "below-zero" or "more-than-money".
void entryRefused(const char* why);

// Module.kw58Page.keptRecord() and Module.kw58Page.watchRecord(): the record text the page
// holds for this (a string), or nothing (null).
std::optional<std::string> keptRecord();
std::optional<std::string> watchRecord();

// The kept game was brought back (ok, reason empty) or refused for `reason`:
// Module.kw58Page.continued(ok, reason).
void continued(bool ok, const std::string& reason);

// Returns when a key arrives or `timeoutMs` has passed.
void waitForInput(double timeoutMs);
// Returns at `deadline` (a now() value), not before and as little after as the browser lets it;
// `start` is when the delay began and `length` its own length (the page keeps pacing figures;
// the deadline may be nearer when the delay makes up for late ones). `yieldFirst` lets the
// browser run once even when the deadline is already near.
void waitUntil(double start, double length, double deadline, bool yieldFirst);
// Lets the browser run its waiting tasks (events, painting) once, then returns.
void yieldToBrowser();

}  // namespace kw58::host::page
