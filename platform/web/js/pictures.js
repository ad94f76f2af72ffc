// The site's pictures, fetched by name and decoded in a worker
// (js/picture_worker.js) at the size they are shown, so drawing one is a plain
// copy, as on desktop, and nothing is decoded or scaled on the main thread;
// kept in one cache bounded in bytes. The room asks ahead for what lies one
// tap away (prepare), as on desktop.
import { fileUrl } from './files.js';

const BUDGET = 96 * 1024 * 1024;  // decoded bytes

export class Pictures {
    constructor(onArrived, base = 'art/') {
        this.onArrived = onArrived;
        this.base = base;
        this.worker = new Worker(fileUrl('js/picture_worker.js'), { type: 'module' });
        this.asked = new Map();    // request id → {resolve, reject} of its decode
        this.nextId = 1;
        this.worker.onmessage = ({ data }) => {
            const waiting = this.asked.get(data.id);
            this.asked.delete(data.id);
            if (data.bitmap) waiting.resolve(data.bitmap);
            else waiting.reject(new Error(data.missing ? 'no such picture' : data.error));
            if (data.fault) console.warn(`oneroom: picture ${waiting.name}: ${data.fault}`);
        };
        this.missingNames = new Set();
        this.entries = new Map();  // "name@WxH" → {bitmap, bytes, frame}; the least recently drawn first
        this.bytes = 0;
        this.frame = 0;
        this.decodes = 0;
    }

    // Whole, as the worker resolves an address against its own script's.
    url(name) { return new URL(`${this.base}${name}.webp`, document.baseURI).href; }

    // The picture decoded at w x h pixels, or null while it is on its way (it is sent for then).
    get(name, w, h) {
        const key = `${name}@${Math.round(w)}x${Math.round(h)}`;
        const e = this.entries.get(key);
        if (!e) { this.load(key, name, w, h).wanted = true; return null; }
        if (!e.bitmap) { e.wanted = true; return null; }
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

    // Fetched now and kept, for a screen about to come; decoded once that screen draws them.
    fetchAhead(names) { for (const name of names) this.worker.postMessage({ url: this.url(name), fetchOnly: true }); }

    // The picture decoded in the worker at w x h pixels (its own size when either is 0).
    decode(name, w, h) {
        const id = this.nextId++;
        return new Promise((resolve, reject) => {
            this.asked.set(id, { name, resolve, reject });
            this.worker.postMessage({ id, url: this.url(name), w: Math.max(0, Math.round(w)), h: Math.max(0, Math.round(h)) });
        });
    }

    // wanted: a frame drew without it, so its arrival calls for a new one; one asked ahead calls for none.
    load(key, name, w, h) {
        const e = { bitmap: null, bytes: 0, frame: this.frame, wanted: false };
        if (this.missingNames.has(name)) return e;
        this.entries.set(key, e);
        this.decode(name, w, h)
            .then((bitmap) => {
                if (this.entries.get(key) !== e) { bitmap.close(); return; }
                e.bitmap = bitmap;
                e.bytes = bitmap.width * bitmap.height * 4;
                this.bytes += e.bytes;
                this.decodes++;
                this.evict();
                if (e.wanted) this.onArrived();
            })
            .catch(() => {
                this.entries.delete(key);
                this.missingNames.add(name);
                if (e.wanted) this.onArrived();
            });
        return e;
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
