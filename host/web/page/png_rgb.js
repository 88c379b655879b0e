// A picture as an 8-bit RGB PNG, as the native snapshots are. The browser's own encoder
// (canvas.toBlob) always writes RGBA, so only the PNG's frame is written here: the signature,
// the header, one data chunk and the end, each with its CRC. The compression is the browser's
// (CompressionStream's zlib stream is exactly what a PNG's data chunk holds).

const kSignature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
const kBitDepth = 8;
const kColourTypeRgb = 2;
const kNoFilter = 0;

// CRC-32 (ISO 3309), the one every chunk ends with.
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
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const out = new Uint8Array(12 + data.length);
  const view = new DataView(out.buffer);
  view.setUint32(0, data.length);
  for (let i = 0; i < 4; ++i) out[4 + i] = type.charCodeAt(i);
  out.set(data, 8);
  view.setUint32(8 + data.length, crc32(out.subarray(4, 8 + data.length)));
  return out;
}

async function deflate(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// Resolves to the PNG's bytes of `image` (an ImageData; its alpha is left out). The pixels are
// read before the first await, so the game may go on drawing into `image` meanwhile.
export async function encodeRgbPng(image) {
  const {width, height, data} = image;
  const rowBytes = 1 + width * 3;
  const rows = new Uint8Array(height * rowBytes);
  for (let y = 0; y < height; ++y) {
    let to = y * rowBytes;
    rows[to++] = kNoFilter;
    for (let from = y * width * 4; from < (y + 1) * width * 4; from += 4) {
      rows[to++] = data[from];
      rows[to++] = data[from + 1];
      rows[to++] = data[from + 2];
    }
  }
  const header = new Uint8Array(13);
  const view = new DataView(header.buffer);
  view.setUint32(0, width);
  view.setUint32(4, height);
  header.set([kBitDepth, kColourTypeRgb, 0, 0, 0], 8);  // deflate, adaptive filters, no interlace
  const parts = [Uint8Array.from(kSignature), chunk('IHDR', header),
                 chunk('IDAT', await deflate(rows)), chunk('IEND', new Uint8Array(0))];
  const png = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  let at = 0;
  for (const part of parts) {
    png.set(part, at);
    at += part.length;
  }
  return png;
}
