// The shipped fonts as woff2 subsets of the characters the scenes use, in the
// desktop's fallback chain: the main face, then Japanese, then Korean. The
// others each cover only the characters the faces
// before them lack (build_site.py writes the ranges), so a face is fetched the
// first time a text in its language is shown, and the Korean one only for Korean.
import { fileUrl } from './files.js';

const FACES = [  // [family, file, unicode-range or '' for every character]; the site build fills in the ranges
    ['oneroom-sans', 'fonts/dejavu-sans.woff2', ''],
    ['oneroom-jp', 'fonts/droid-sans-fallback.woff2', 'U+3000-9FFF, U+FF00-FFEF'],
    ['oneroom-ko', 'fonts/nanum-gothic.woff2', 'U+AC00-D7AF'],
];

function parseRanges(text) {
    return text.split(',').filter((r) => r.trim()).map((r) => {
        const [lo, hi] = r.trim().replace(/^U\+/i, '').split('-').map((h) => parseInt(h, 16));
        return [lo, hi ?? lo];
    });
}

export class Fonts {
    constructor(onArrived) {
        this.onArrived = onArrived;
        this.faces = FACES.map(([family, file, range]) => {
            const face = new FontFace(family, `url(${fileUrl(file)})`, range ? { unicodeRange: range } : {});
            document.fonts.add(face);
            return { face, ranges: parseRanges(range), settled: false, asked: false };
        });
        this.readyTexts = new Set();
    }

    // The main face, sent for once the first frame is up: the module comes first.
    start() { this.ask(this.faces[0]); }

    get mainReady() { return this.faces[0].settled; }

    // Loaded or failed: either way the text is drawn now (in the browser's own face should this one fail).
    ask(f) {
        if (f.asked) return;
        f.asked = true;
        f.face.load().catch((e) => console.error(`fonts: ${f.face.family}: ${e}`))
            .finally(() => { f.settled = true; this.onArrived(); });
    }

    // Whether text can be drawn in the faces it needs; those not in yet are sent for.
    readyFor(text) {
        if (this.readyTexts.has(text)) return true;
        let ready = this.mainReady;
        if (!ready) this.start();
        for (let i = 0; i < text.length; i++) {
            const c = text.codePointAt(i);
            if (c > 0xffff) i++;
            if (c < 0x80) continue;
            for (let k = 1; k < this.faces.length; k++) {
                const f = this.faces[k];
                if (!f.ranges.some(([lo, hi]) => c >= lo && c <= hi)) continue;
                if (!f.settled) { this.ask(f); ready = false; }
                break;
            }
        }
        if (ready) this.readyTexts.add(text);
        return ready;
    }
}
