// The calls between the web host and its page (host/web/page/kw58.js). The page owns the
// canvas, the keyboard, the input method, the clock and Web Audio; the host asks it for keys
// and time and hands it finished pictures. The async calls suspend the game (Asyncify) and let
// the browser run until they return.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kw58::host::page {

// performance.now(): milliseconds on the page's monotonic clock.
double now();

// The time of day as hours * 1000000 + minutes * 10000 + seconds * 100 + hundredths: the
// browser's local time, or the value of ?clock= at every reading.
int timeOfDay();

// The oldest key the page holds, written to `buffer`; returns its length (0 when none), plus
// kTypedText when it is one character of typed text (UTF-8) rather than the key's own bytes.
inline constexpr int kTypedText = 0x100;
int takeKey(char* buffer, int capacity);

// A 640 x 400 RGBA picture for the canvas and where the blinking entry cursor is (row and
// column from 1, text colour 0..7), or cursorOn false for none.
void present(const std::uint8_t* rgba, bool cursorOn, int row, int column, int colour);

// Line entry started or ended: the page moves focus to its text field at the entry cursor so
// that an input method composes there, and back to the canvas after.
void lineEntry(bool on, int row, int column);

void beep();

// The game ended with this exit status.
void ended(int status);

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
