// The game's beep: a short square wave through Web Audio. Browsers keep a page silent until the
// player has touched it, so the first beeps may not sound.
const kBeepHz = 2000;
const kBeepSeconds = 0.1;
const kVolume = 0.1;

let audio = null;

export function beep() {
  try {
    if (!audio) audio = new AudioContext();
    if (audio.state === 'suspended') audio.resume().catch(() => {});
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = kBeepHz;
    gain.gain.value = kVolume;
    tone.connect(gain).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + kBeepSeconds);
  } catch (error) {
    // No sound on this page: the game goes on silent.
  }
}

// A touch or a key lets the page make sound from then on.
export function wakeSound() {
  if (audio && audio.state === 'suspended') audio.resume().catch(() => {});
}
