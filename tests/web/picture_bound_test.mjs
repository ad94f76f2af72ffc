// The page bounds a picture's pixels from its first bytes, as the desktop does:
// node --test tests/web/
import assert from 'node:assert/strict';
import test from 'node:test';
import { sizeFault } from '../../platform/web/js/picture_bound.js';

const le = (v, n) => Array.from({ length: n }, (_, i) => Math.floor(v / 256 ** i) % 256);
const be32 = (v) => le(v, 4).reverse();
const text = (s) => [...s].map((c) => c.charCodeAt(0));
const riff = (chunk, body) => {
    const out = [...text('RIFF'), ...le(36, 4), ...text('WEBP'), ...text(chunk), ...le(body.length, 4), ...body];
    return new Uint8Array([...out, ...new Array(Math.max(0, 36 - out.length)).fill(0)]);
};
const extended = (w, h) => riff('VP8X', [0, 0, 0, 0, ...le(w - 1, 3), ...le(h - 1, 3)]);
const lossless = (w, h) => riff('VP8L', [0x2f, ...le((w - 1) + (h - 1) * 0x4000, 4)]);
const lossy = (w, h) => riff('VP8 ', [0, 0, 0, 0x9d, 0x01, 0x2a, ...le(w, 2), ...le(h, 2)]);
const png = (w, h) => new Uint8Array([0x89, ...text('PNG\r\n\x1a\n'), ...be32(13), ...text('IHDR'), ...be32(w), ...be32(h), 8, 6]);

const CASES = [
    // [what, head, fault ('' within the bound)]
    ['the largest shipped picture, lossy', lossy(1080, 1920), ''],
    ['lossless', lossless(4, 4), ''],
    ['extended', extended(2160, 3840), ''],
    ['png', png(40, 30), ''],
    ['36 bytes declaring 12000 x 12000', extended(12000, 12000), 'declares 12000 x 12000 pixels'],
    ['a side past 4096', lossless(4097, 1), 'declares 4097 x 1 pixels'],
    ['within each side, past the pixels', png(4096, 4096), 'declares 4096 x 4096 pixels'],
    ['a png of 2^32 - 1 a side', png(0xffffffff, 0xffffffff), 'declares 4294967295 x 4294967295 pixels'],
    ['another kind', new Uint8Array([...text('GIF89a'), ...new Array(40).fill(0)]), 'not a WebP or PNG picture'],
    ['cut short', extended(10, 10).subarray(0, 20), 'not a WebP or PNG picture'],
];

test('a picture is bounded by the size its header declares', () => {
    for (const [what, head, fault] of CASES) assert.equal(sizeFault(head), fault, what);
});
