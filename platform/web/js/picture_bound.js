// A picture's declared size, read from its first bytes before the browser
// decodes it: a few bytes can declare 12000 x 12000 pixels. The same bound as
// the desktop's (engine/picture_bound.h): four times the largest shipped
// picture (1080 x 1920), no side past 4096.
export const MOST_SIDE = 4096;
export const MOST_PIXELS = 4 * 1080 * 1920;
export const HEAD_BYTES = 30;

const ascii = (b, at, n) => String.fromCharCode(...b.subarray(at, at + n));
const le = (b, at, n) => { let v = 0; for (let k = n - 1; k >= 0; k--) v = v * 256 + b[at + k]; return v; };
const be32 = (b, at) => le(b.slice(at, at + 4).reverse(), 0, 4);

// {width, height} of a WebP or PNG head (a Uint8Array); null for anything else.
export function declaredSize(b) {
    if (b.length >= 24 && be32(b, 0) === 0x89504e47 && ascii(b, 12, 4) === 'IHDR') return { width: be32(b, 16), height: be32(b, 20) };
    if (b.length < HEAD_BYTES || ascii(b, 0, 4) !== 'RIFF' || ascii(b, 8, 4) !== 'WEBP') return null;
    switch (ascii(b, 12, 4)) {
    case 'VP8 ': return { width: le(b, 26, 2) & 0x3fff, height: le(b, 28, 2) & 0x3fff };
    case 'VP8L': { const bits = le(b, 21, 4); return { width: (bits & 0x3fff) + 1, height: ((bits >>> 14) & 0x3fff) + 1 }; }
    case 'VP8X': return { width: le(b, 24, 3) + 1, height: le(b, 27, 3) + 1 };
    default: return null;
    }
}

// '' when the head is a WebP or PNG within the bound; else why it is not decoded.
export function sizeFault(head) {
    const s = declaredSize(head);
    if (!s) return 'not a WebP or PNG picture';
    if (s.width < 1 || s.height < 1 || s.width > MOST_SIDE || s.height > MOST_SIDE || s.width * s.height > MOST_PIXELS)
        return `declares ${s.width} x ${s.height} pixels`;
    return '';
}
