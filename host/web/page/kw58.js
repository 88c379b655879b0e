// The page around the game: canvas, keys, input method, clock, beep, pacing, and the small API
// for tests and bug reports (window.kw58). The game itself (kw58-game.js and its .wasm) calls in
// through Module.kw58Page (host/web/page_bridge.cpp).
'use strict';

(function () {
  const kWidth = 640;
  const kHeight = 400;
  const kCellWidth = 8;
  const kCellHeight = 16;
  const kTextColumns = 80;
  const kTextRows = 25;
  // 640 x 400 at 4:3 is 640 x 480: each pixel row 1.2 high. A 4:3 area is whole 4 x 3 blocks.
  const kAspectWidth = 4;
  const kAspectHeight = 3;
  const kCursorRows = 2;
  const kBlinkHalfPeriodMs = 300;
  // Far more keys than anyone types ahead; a flood beyond this is dropped.
  const kTypedLimit = 4096;
  const kBeepHz = 2000;
  const kBeepSeconds = 0.1;
  const kTextColours = ['#000000', '#0000ff', '#00ff00', '#00ffff',
                        '#ff0000', '#ff00ff', '#ffff00', '#ffffff'];

  const params = new URLSearchParams(location.search);
  const fixedClock = parseClock(params.get('clock'));
  let square = params.get('square') === '1';

  const stage = document.getElementById('stage');
  const screen = document.getElementById('screen');
  const entry = document.getElementById('entry');
  const focusNotice = document.getElementById('focus');
  const endedNotice = document.getElementById('ended');
  const squareBox = document.getElementById('square');
  squareBox.checked = square;
  const view = screen.getContext('2d', {alpha: false, desynchronized: true});

  // The game's picture as it came, then with the cursor, then repeated a whole number of times.
  const frame = new ImageData(kWidth, kHeight);
  const source = document.createElement('canvas');
  source.width = kWidth;
  source.height = kHeight;
  const sourceView = source.getContext('2d', {alpha: false});
  const repeated = document.createElement('canvas');
  const repeatedView = repeated.getContext('2d', {alpha: false});

  let layout = null;
  const cursor = {on: false, row: 1, column: 1, colour: 7};
  let blinkOn = true;
  let blinkTimer = 0;
  let lineEntryOn = false;
  let lineEntryRow = 1;
  let lineEntryColumn = 1;
  const typed = [];
  // The game's waits (pacing.js), loaded beside this script; the game's first wait may come
  // before it is in.
  let pacing = null;
  const pacingReady = import('./pacing.js').then((module) => {
    pacing = module.createPacing(() => typed.length > 0);
    return pacing;
  });
  let state = {running: true};
  let screenInfo = {screen: 'none', phase: '', channel: '', anyKey: false, text: false, keys: [],
                    moreKeys: []};
  let audio = null;
  let lastSaveSecond = '';
  let saveCount = 0;
  const debug = {frames: 0, firstFrameMs: -1, keysDropped: 0};

  function parseClock(text) {
    if (text === null) return null;
    const m = /^(\d\d):(\d\d):(\d\d)\.(\d\d)$/.exec(text);
    if (!m || +m[1] > 23 || +m[2] > 59 || +m[3] > 59) {
      console.warn('kw58: ?clock= wants HH:MM:SS.hh, ignored: ' + text);
      return null;
    }
    return +m[1] * 1000000 + +m[2] * 10000 + +m[3] * 100 + +m[4];
  }

  // ---- Where the picture goes: the window's rule, in device pixels. ----

  function layoutPicture(width, height) {
    const out = {x: 0, y: 0, width: 0, height: 0, repeatX: 1, repeatY: 1, interpolated: false};
    if (square) {
      const scale = Math.max(1, Math.min(Math.floor(width / kWidth), Math.floor(height / kHeight)));
      out.width = kWidth * scale;
      out.height = kHeight * scale;
      out.repeatX = out.repeatY = scale;
    } else {
      const blocks = Math.max(1, Math.min(Math.floor(width / kAspectWidth),
                                          Math.floor(height / kAspectHeight)));
      out.width = blocks * kAspectWidth;
      out.height = blocks * kAspectHeight;
      // Repeat at least up to the final size, so the last step only ever shrinks a little.
      out.repeatX = Math.max(1, Math.ceil(out.width / kWidth));
      out.repeatY = Math.max(1, Math.ceil(out.height / kHeight));
      out.interpolated = out.repeatX * kWidth !== out.width || out.repeatY * kHeight !== out.height;
    }
    out.x = Math.floor((width - out.width) / 2);
    out.y = Math.floor((height - out.height) / 2);
    return out;
  }

  function relayout() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.floor(stage.clientWidth * ratio);
    const height = Math.floor(stage.clientHeight * ratio);
    layout = layoutPicture(width, height);
    layout.ratio = ratio;
    screen.width = layout.width;
    screen.height = layout.height;
    screen.style.left = layout.x / ratio + 'px';
    screen.style.top = layout.y / ratio + 'px';
    screen.style.width = layout.width / ratio + 'px';
    screen.style.height = layout.height / ratio + 'px';
    if (layout.interpolated) {
      repeated.width = kWidth * layout.repeatX;
      repeated.height = kHeight * layout.repeatY;
    }
    placeEntry();
    render();
  }

  // The page pixels (CSS) of text cell (row, column), both from 1.
  function cellRect(row, column) {
    const edgeX = (x) => layout.x + Math.floor(x * layout.width / kWidth);
    const edgeY = (y) => layout.y + Math.floor(y * layout.height / kHeight);
    const left = edgeX((column - 1) * kCellWidth);
    const top = edgeY((row - 1) * kCellHeight);
    const r = layout.ratio;
    return {x: left / r, y: top / r, width: (edgeX(column * kCellWidth) - left) / r,
            height: (edgeY(row * kCellHeight) - top) / r};
  }

  // Draws the picture's rows top..bottom - 1 (all of them without a band, and always all while
  // the cursor shows): a race step changes a few rows, and drawing only those keeps the page's
  // main thread idle between steps.
  function render(band) {
    if (!layout) return;
    const cursorShown = cursor.on && blinkOn;
    const top = band && !cursorShown ? band.top : 0;
    const bottom = band && !cursorShown ? band.bottom : kHeight;
    if (bottom <= top) return;
    sourceView.putImageData(frame, 0, 0, 0, top, kWidth, bottom - top);
    if (cursorShown) {
      const column = Math.min(Math.max(cursor.column, 1), kTextColumns);
      const row = Math.min(Math.max(cursor.row, 1), kTextRows);
      sourceView.fillStyle = kTextColours[cursor.colour & 7];
      sourceView.fillRect((column - 1) * kCellWidth, row * kCellHeight - kCursorRows,
                          kCellWidth, kCursorRows);
    }
    const rows = bottom - top;
    if (layout.interpolated) {
      // Whole-number repetition first, then one small linear step: only where two repeated
      // rows meet does an output row mix them. The step is drawn whole but clipped to the
      // band's rows and two beyond, each of which mixes no row outside the band.
      repeatedView.imageSmoothingEnabled = false;
      repeatedView.drawImage(source, 0, top, kWidth, rows, 0, top * layout.repeatY,
                             repeated.width, rows * layout.repeatY);
      const first = Math.max(0, Math.floor(top * layout.height / kHeight) - 2);
      const end = Math.min(layout.height, Math.ceil(bottom * layout.height / kHeight) + 2);
      view.save();
      view.beginPath();
      view.rect(0, first, layout.width, end - first);
      view.clip();
      view.imageSmoothingEnabled = true;
      view.imageSmoothingQuality = 'low';
      view.drawImage(repeated, 0, 0, layout.width, layout.height);
      view.restore();
    } else {
      // Whole-number scales: each row of the band lands on whole rows.
      const scale = layout.height / kHeight;
      view.imageSmoothingEnabled = false;
      view.drawImage(source, 0, top, kWidth, rows, 0, top * scale, layout.width, rows * scale);
    }
  }

  function restartBlink() {
    clearInterval(blinkTimer);
    blinkTimer = 0;
    blinkOn = true;
    if (!cursor.on) return;
    blinkTimer = setInterval(() => {
      blinkOn = !blinkOn;
      render();
    }, kBlinkHalfPeriodMs);
  }

  // ---- Keys. ----

  // The game takes {token: 'up'} (a key by its name, console/key_tokens.h) or {text: 'a'}.
  function queueKey(entry) {
    if (state.running === false) return;
    if (typed.length >= kTypedLimit) {
      ++debug.keysDropped;
      return;
    }
    typed.push(entry);
    if (pacing) pacing.wake();
  }

  function queueText(text) {
    for (const character of text) queueKey({text: character});
  }

  const kNamedKeys = {
    ArrowUp: 'up', ArrowDown: 'down', ArrowLeft: 'left', ArrowRight: 'right', Home: 'home',
    End: 'end', Insert: 'ins', Delete: 'del', PageUp: 'pgup', PageDown: 'pgdn', Enter: 'enter',
    Escape: 'esc', Backspace: 'bs', Tab: 'tab',
  };

  // The game's key for a key press that is no text: control keys, cursor keys, F1..F10,
  // Ctrl+letter; null for anything else.
  function gameKeyOf(e) {
    const f = /^F(\d\d?)$/.exec(e.key);
    if (f && +f[1] >= 1 && +f[1] <= 10) return {token: (e.shiftKey ? 'shift-f' : 'f') + f[1]};
    if (Object.prototype.hasOwnProperty.call(kNamedKeys, e.key)) {
      return {token: kNamedKeys[e.key]};
    }
    // Ctrl with Alt is AltGr on many layouts, whose characters arrive as text.
    if (e.ctrlKey && !e.altKey && !e.metaKey) {
      const letter = /^Key([A-Z])$/.exec(e.code);
      if (letter) return {token: 'ctrl-' + letter[1].toLowerCase()};
    }
    return null;
  }

  function isText(e) {
    if ([...e.key].length !== 1) return false;
    if (e.metaKey) return false;
    return !(e.ctrlKey || e.altKey) || (e.ctrlKey && e.altKey);
  }

  function onKeyDown(e) {
    if (e.isComposing || e.keyCode === 229) return;  // the input method has it
    if (e.altKey && !e.ctrlKey && e.key === 'Enter') {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    if (e.altKey && !e.ctrlKey && e.code === 'KeyS') {
      e.preventDefault();
      if (!e.repeat) savePicture();
      return;
    }
    if (state.running === false) return;
    const key = gameKeyOf(e);
    if (key) {
      e.preventDefault();
      queueKey(key);
      return;
    }
    // During line entry typed text comes through the entry field (so an input method can
    // compose it); a key that reached the page elsewhere still counts, and brings focus back.
    if (isText(e) && !(lineEntryOn && e.target === entry)) {
      e.preventDefault();
      queueText(e.key);
      if (lineEntryOn) entry.focus();
    }
  }

  function clearEntry() {
    entry.value = '';
  }

  entry.addEventListener('input', (e) => {
    if (e.isComposing) return;
    if (e.inputType === 'insertText' && e.data) queueText(e.data);
    if (!entry.classList.contains('composing')) clearEntry();
  });
  entry.addEventListener('compositionstart', () => entry.classList.add('composing'));
  entry.addEventListener('compositionend', (e) => {
    entry.classList.remove('composing');
    if (e.data) queueText(e.data);
    clearEntry();
  });

  function placeEntry() {
    if (!layout) return;
    const cell = cellRect(lineEntryRow, lineEntryColumn);
    entry.style.left = cell.x + stage.offsetLeft + 'px';
    entry.style.top = cell.y + stage.offsetTop + 'px';
    entry.style.height = cell.height + 'px';
    entry.style.fontSize = Math.max(8, Math.floor(cell.height * 0.9)) + 'px';
  }

  function focusGame() {
    if (lineEntryOn) {
      entry.focus({preventScroll: true});
    } else {
      screen.focus({preventScroll: true});
    }
  }

  // ---- The page around the picture. ----

  function showFocusNotice() {
    focusNotice.hidden = state.running === false || document.hasFocus();
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  function two(n) {
    return String(n).padStart(2, '0');
  }

  async function savePicture() {
    const now = new Date();
    const second = now.getFullYear() + two(now.getMonth() + 1) + two(now.getDate()) + '-' +
        two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds());
    saveCount = second === lastSaveSecond ? saveCount + 1 : 1;
    lastSaveSecond = second;
    const name = 'kw58-' + second + (saveCount > 1 ? '-' + saveCount : '') + '.png';
    const png = await pictureBytes();
    const url = URL.createObjectURL(new Blob([png], {type: 'image/png'}));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  // ---- The picture as a snapshot PNG: 640 x 400, 8-bit RGB, no cursor. ----

  const crcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();

  function crc32(bytes) {
    let c = 0xffffffff;
    for (let i = 0; i < bytes.length; ++i) c = crcTable[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  function chunk(type, data) {
    const out = new Uint8Array(12 + data.length);
    const dv = new DataView(out.buffer);
    dv.setUint32(0, data.length);
    for (let i = 0; i < 4; ++i) out[4 + i] = type.charCodeAt(i);
    out.set(data, 8);
    dv.setUint32(8 + data.length, crc32(out.subarray(4, 8 + data.length)));
    return out;
  }

  async function pictureBytes() {
    const rgba = frame.data;
    const rowBytes = 1 + kWidth * 3;
    const raw = new Uint8Array(kHeight * rowBytes);
    for (let y = 0; y < kHeight; ++y) {
      let o = y * rowBytes + 1;  // filter byte 0: none
      let i = y * kWidth * 4;
      for (let x = 0; x < kWidth; ++x, i += 4) {
        raw[o++] = rgba[i];
        raw[o++] = rgba[i + 1];
        raw[o++] = rgba[i + 2];
      }
    }
    const zlib = new Uint8Array(await new Response(
        new Blob([raw]).stream().pipeThrough(new CompressionStream('deflate'))).arrayBuffer());
    const header = new Uint8Array(13);
    const dv = new DataView(header.buffer);
    dv.setUint32(0, kWidth);
    dv.setUint32(4, kHeight);
    header.set([8, 2, 0, 0, 0], 8);  // 8-bit, RGB, deflate, no filter choice, no interlace
    const parts = [Uint8Array.of(0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a),
                   chunk('IHDR', header), chunk('IDAT', zlib), chunk('IEND', new Uint8Array(0))];
    const png = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
    let at = 0;
    for (const p of parts) {
      png.set(p, at);
      at += p.length;
    }
    return png;
  }

  async function pictureDataUrl() {
    const png = await pictureBytes();
    let binary = '';
    for (let i = 0; i < png.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, png.subarray(i, i + 0x8000));
    }
    return 'data:image/png;base64,' + btoa(binary);
  }

  // ---- What the game calls. ----

  const page = {
    timeOfDay() {
      if (fixedClock !== null) return fixedClock;
      const now = new Date();
      return now.getHours() * 1000000 + now.getMinutes() * 10000 +
          Math.min(now.getSeconds(), 59) * 100 + Math.floor(now.getMilliseconds() / 10);
    },
    takeKey() {
      return typed.shift() || null;
    },
    screen(info) {
      screenInfo = info;
    },
    present(rgba, top, bottom, cursorOn, row, column, colour) {
      const rowBytes = kWidth * 4;
      if (bottom > top) {
        frame.data.set(Module.HEAPU8.subarray(rgba + top * rowBytes, rgba + bottom * rowBytes),
                       top * rowBytes);
      }
      const cursorMoved = cursor.on !== cursorOn || cursor.row !== row ||
          cursor.column !== column || cursor.colour !== colour;
      Object.assign(cursor, {on: cursorOn, row, column, colour});
      // A change starts the cursor visible, as in the window.
      restartBlink();
      if (cursorMoved && cursorOn) placeEntryAtCursor();
      render(cursorMoved ? null : {top, bottom});
      ++debug.frames;
      if (debug.firstFrameMs < 0) debug.firstFrameMs = performance.now();
    },
    lineEntry(on, row, column) {
      lineEntryOn = on;
      lineEntryRow = row;
      lineEntryColumn = column;
      placeEntry();
      if (!on) clearEntry();
      if (document.activeElement === entry || document.activeElement === screen ||
          document.activeElement === document.body) {
        focusGame();
      }
    },
    beep() {
      try {
        if (!audio) audio = new AudioContext();
        if (audio.state === 'suspended') audio.resume().catch(() => {});
        const tone = audio.createOscillator();
        const gain = audio.createGain();
        tone.type = 'square';
        tone.frequency.value = kBeepHz;
        gain.gain.value = 0.1;
        tone.connect(gain).connect(audio.destination);
        tone.start();
        tone.stop(audio.currentTime + kBeepSeconds);
      } catch (error) {
        // No sound on this page: the game goes on silent.
      }
    },
    // This page keeps no game and watches no recording: every game is a new one.
    keptRecord() { return null; },
    watchRecord() { return null; },
    continued() {},
    recordLine() {},
    money() {},
    ended(status) {
      state = {running: false, status};
      cursor.on = false;
      restartBlink();
      render();
      lineEntryOn = false;
      entry.blur();
      document.getElementById('ended-text').textContent =
          status === 0 ? 'The game has ended.' : 'The game has ended (status ' + status + ').';
      endedNotice.hidden = false;
      focusNotice.hidden = true;
      document.getElementById('restart').focus();
      if (pacing) pacing.wake();
    },
    waitForInput: async (timeoutMs) => (await pacingReady).waitForInput(timeoutMs),
    waitUntil: async (start, length, deadline, yieldFirst) =>
      (await pacingReady).waitUntil(start, length, deadline, yieldFirst),
    yieldToBrowser: async () => (await pacingReady).yieldToBrowser(),
  };

  function placeEntryAtCursor() {
    if (!lineEntryOn) return;
    lineEntryRow = cursor.row;
    lineEntryColumn = Math.min(Math.max(cursor.column, 1), kTextColumns);
    placeEntry();
  }

  window.Module = {
    kw58Page: page,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  };

  window.kw58 = {
    picture: pictureDataUrl,
    status: () => Object.assign({}, state),
    // Not part of the page's contract: figures for the tests and benchmarks.
    debug(resetPacing) {
      return Object.assign({typed: typed.length, lineEntry: lineEntryOn,
                            waiting: pacing ? pacing.waiting() : false,
                            pacing: pacing ? pacing.figures(resetPacing) : null,
                            screenInfo}, debug);
    },
  };

  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('resize', relayout);
  document.addEventListener('fullscreenchange', relayout);
  window.addEventListener('focus', showFocusNotice);
  window.addEventListener('blur', showFocusNotice);
  stage.addEventListener('mousedown', (e) => {
    if (e.target.closest('#ended')) return;
    e.preventDefault();
    focusGame();
    focusNotice.hidden = true;
    if (audio && audio.state === 'suspended') audio.resume().catch(() => {});
  });
  document.getElementById('fullscreen').addEventListener('click', () => {
    toggleFullscreen();
    focusGame();
  });
  document.getElementById('save').addEventListener('click', () => {
    savePicture();
    focusGame();
  });
  squareBox.addEventListener('change', () => {
    square = squareBox.checked;
    relayout();
    focusGame();
  });
  document.getElementById('restart').addEventListener('click', () => location.reload());

  relayout();
  focusGame();
  showFocusNotice();
})();
