// The time of day the game reads: the browser's local time, or ?clock=HH:MM:SS.hh at every
// reading (as a script's clock line), packed as hours * 1000000 + minutes * 10000 +
// seconds * 100 + hundredths.

function parseClock(text) {
  if (text === null) return null;
  const m = /^(\d\d):(\d\d):(\d\d)\.(\d\d)$/.exec(text);
  if (!m || +m[1] > 23 || +m[2] > 59 || +m[3] > 59) {
    console.warn('kw58: ?clock= wants HH:MM:SS.hh, ignored: ' + text);
    return null;
  }
  return +m[1] * 1000000 + +m[2] * 10000 + +m[3] * 100 + +m[4];
}

const fixed = parseClock(new URLSearchParams(location.search).get('clock'));

export function timeOfDay() {
  if (fixed !== null) return fixed;
  const now = new Date();
  return now.getHours() * 1000000 + now.getMinutes() * 10000 +
      Math.min(now.getSeconds(), 59) * 100 + Math.floor(now.getMilliseconds() / 10);
}
