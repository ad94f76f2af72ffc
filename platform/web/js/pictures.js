// The site's pictures, fetched by name and decoded by the browser away from
// the main thread (createImageBitmap) at the size they are shown, so drawing
// one is a plain copy, as on desktop; kept in one cache bounded in bytes.
// The room asks ahead for what lies one tap away (prepare), as on desktop.
import { HEAD_BYTES, sizeFault } from './picture_bound.js';

const BUDGET = 96 * 1024 * 1024;  // decoded bytes

export class Pictures {
    constructor(onArrived, base = 'art/') {
        this.onArrived = onArrived;
        this.base = base;
        this.files = new Map();    // name → Promise of its bytes (a Blob; null when there is none)
        this.missingNames = new Set();
        this.entries = new Map();  // "name@WxH" → {bitmap, bytes, frame}; the least recently drawn first
        this.bytes = 0;
        this.frame = 0;
        this.decodes = 0;
    }

    url(name) { return `${this.base}${name}.webp`; }

    // The picture decoded at w x h pixels, or null while it is on its way (it is sent for then).
    get(name, w, h) {
        const key = `${name}@${Math.round(w)}x${Math.round(h)}`;
        const e = this.entries.get(key);
        if (!e) { this.load(key, name, w, h); return null; }
        if (!e.bitmap) return null;
        e.frame = this.frame;
        this.entries.delete(key);  // to the back: the latest drawn
        this.entries.set(key, e);
        return e.bitmap;
    }

    missing(name) { return this.missingNames.has(name); }

    prepare(name, w, h) {
        const key = `${name}@${Math.round(w)}x${Math.round(h)}`;
        if (!this.entries.has(key)) this.load(key, name, w, h);
    }

    file(name) {
        let f = this.files.get(name);
        if (!f) {
            f = fetch(this.url(name))
                .then((r) => (r.ok ? r.blob() : null))
                .catch(() => null);
            this.files.set(name, f);
        }
        return f;
    }

    load(key, name, w, h) {
        if (this.missingNames.has(name)) return;
        const e = { bitmap: null, bytes: 0, frame: this.frame };
        this.entries.set(key, e);
        this.file(name)
            .then(async (blob) => {
                if (!blob) throw new Error('no such picture');
                const fault = sizeFault(new Uint8Array(await blob.slice(0, HEAD_BYTES).arrayBuffer()));
                if (fault) { console.warn(`oneroom: picture ${name}: ${fault}`); throw new Error(fault); }
                const size = Math.round(w) >= 1 && Math.round(h) >= 1
                    ? { resizeWidth: Math.round(w), resizeHeight: Math.round(h), resizeQuality: 'high' } : {};
                return createImageBitmap(blob, size);
            })
            .then((bitmap) => {
                if (this.entries.get(key) !== e) { bitmap.close(); return; }
                e.bitmap = bitmap;
                e.bytes = bitmap.width * bitmap.height * 4;
                this.bytes += e.bytes;
                this.decodes++;
                this.evict();
                this.onArrived();
            })
            .catch(() => {
                this.entries.delete(key);
                this.missingNames.add(name);
                this.onArrived();
            });
    }

    // Lets go of the least recently drawn pictures beyond the budget, never one this frame drew.
    evict() {
        for (const [key, e] of this.entries) {
            if (this.bytes <= BUDGET) break;
            if (!e.bitmap || e.frame === this.frame) continue;
            e.bitmap.close();
            this.bytes -= e.bytes;
            this.entries.delete(key);
        }
    }

    endFrame() { this.frame++; }
}
