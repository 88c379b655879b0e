// The page's saved picture as an 8-bit RGB PNG: its signature, its header, chunks whose CRCs
// hold (checked against zlib's own CRC-32, the one a gzip trailer carries), rows that are the
// picture's pixels without their alpha, and pixels read as the call starts, while the game may
// draw on.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import zlib from 'node:zlib';
import {encodeRgbPng} from '../../../host/web/page/png_rgb.js';

// The PNG's chunks: {type, data, crc}, after its eight-byte signature.
function chunks(png) {
  const bytes = Buffer.from(png);
  const found = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    found.push({type: bytes.toString('latin1', at + 4, at + 8),
                typeAndData: bytes.subarray(at + 4, at + 8 + length),
                data: bytes.subarray(at + 8, at + 8 + length),
                crc: bytes.readUInt32BE(at + 8 + length)});
    at += 12 + length;
  }
  return found;
}

// zlib's CRC-32 of `bytes`: a gzip stream ends with it.
function zlibCrc(bytes) {
  const gzip = zlib.gzipSync(bytes);
  return gzip.readUInt32LE(gzip.length - 8);
}

// A picture of `width` × `height` whose every byte differs from its neighbours, alpha included.
function picture(width, height) {
  const data = new Uint8ClampedArray(width * height * 4);
  for (let i = 0; i < data.length; ++i) data[i] = (i * 37 + 11) & 0xff;
  return {width, height, data};
}

test('a picture as an RGB PNG: header, CRCs and rows', async (t) => {
  for (const [width, height] of [[1, 1], [3, 2], [640, 400]]) {
    await t.test(`${width} x ${height}`, async () => {
      const image = picture(width, height);
      const png = await encodeRgbPng(image);
      assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
      const found = chunks(png);
      assert.deepEqual(found.map((c) => c.type), ['IHDR', 'IDAT', 'IEND']);
      for (const c of found) assert.equal(c.crc, zlibCrc(c.typeAndData), `${c.type}'s CRC`);

      const header = found[0].data;
      assert.equal(header.length, 13);
      assert.equal(header.readUInt32BE(0), width);
      assert.equal(header.readUInt32BE(4), height);
      assert.deepEqual([...header.subarray(8)], [8, 2, 0, 0, 0], 'depth 8, RGB, no interlace');

      const rows = zlib.inflateSync(found[1].data);
      assert.equal(rows.length, height * (1 + width * 3));
      for (let y = 0; y < height; ++y) {
        const row = rows.subarray(y * (1 + width * 3), (y + 1) * (1 + width * 3));
        assert.equal(row[0], 0, `row ${y} is not filtered`);
        for (let x = 0; x < width; ++x) {
          const from = (y * width + x) * 4;
          assert.deepEqual([...row.subarray(1 + x * 3, 4 + x * 3)],
                           [...image.data.subarray(from, from + 3)], `pixel ${x}, ${y}`);
        }
      }
      assert.equal(found[2].data.length, 0);
    });
  }
});

test('the pixels are those of the moment it was called', async () => {
  const image = picture(4, 4);
  const before = Uint8ClampedArray.from(image.data);
  const pending = encodeRgbPng(image);
  image.data.fill(0);  // the game draws the next frame meanwhile
  const rows = zlib.inflateSync(chunks(await pending)[1].data);
  assert.deepEqual([...rows.subarray(1, 4)], [...before.subarray(0, 3)]);
});
