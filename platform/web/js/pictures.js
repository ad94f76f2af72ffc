// The site's pictures, fetched by name and decoded by the browser away from
// the main thread (createImageBitmap), kept in one cache bounded in bytes.
// The room asks ahead for what lies one tap away (prepare), as on desktop.
const BUDGET = 96 * 1024 * 1024;  // decoded bytes

export class Pictures {
    constructor(onArrived, base = 'art/') {
        this.onArrived = onArrived;
        this.base = base;
        this.entries = new Map();  // name → {bitmap, bytes, frame, missing}; oldest use first
        this.bytes = 0;
        this.frame = 0;
        this.decodes = 0;
    }

    url(name) { return `${this.base}${name}.webp`; }

    // The decoded picture, or null while it is on its way (it is sent for then).
    get(name) {
        const e = this.entries.get(name);
        if (!e) { this.load(name); return null; }
        if (!e.bitmap) return null;
        e.frame = this.frame;
        this.entries.delete(name);  // to the back: the latest used
        this.entries.set(name, e);
        return e.bitmap;
    }

    missing(name) { return this.entries.get(name)?.missing === true; }

    prepare(name) { if (!this.entries.has(name)) this.load(name); }

    load(name) {
        const e = { bitmap: null, bytes: 0, frame: this.frame, missing: false };
        this.entries.set(name, e);
        fetch(this.url(name))
            .then((r) => { if (!r.ok) throw new Error(`${r.status}`); return r.blob(); })
            .then((blob) => createImageBitmap(blob))
            .then((bitmap) => {
                if (this.entries.get(name) !== e) { bitmap.close(); return; }
                e.bitmap = bitmap;
                e.bytes = bitmap.width * bitmap.height * 4;
                this.bytes += e.bytes;
                this.decodes++;
                this.evict();
                this.onArrived();
            })
            .catch(() => { e.missing = true; this.onArrived(); });
    }

    // Lets go of the least recently drawn pictures beyond the budget, never one this frame drew.
    evict() {
        for (const [name, e] of this.entries) {
            if (this.bytes <= BUDGET) break;
            if (!e.bitmap || e.frame === this.frame) continue;
            e.bitmap.close();
            this.bytes -= e.bytes;
            this.entries.delete(name);
        }
    }

    endFrame() { this.frame++; }
}
