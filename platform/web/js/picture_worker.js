// Fetches and decodes the site's pictures on a thread of its own: a decode,
// and the scaling to the size a picture is drawn at, never hold up a frame.
// Each bitmap is handed over, not copied. A picture whose head declares more
// pixels than the bound is not decoded at all. Asked {id, url, w, h}; answers
// {id, bitmap} or {id, missing} (no such file) or {id, error, fault} (past the bound) or {id, error}.
// Asked {url, fetchOnly}: the file is fetched and kept for a decode to come, and nothing is answered.
import { HEAD_BYTES, sizeFault } from './picture_bound.js';

const files = new Map();  // url → Promise of its bytes (null when there is none), for a picture wanted at two sizes

function file(url) {
    let f = files.get(url);
    if (!f) {
        f = fetch(url).then((r) => (r.ok ? r.blob() : null), () => null);
        files.set(url, f);
    }
    return f;
}

self.onmessage = async ({ data: { id, url, w, h, fetchOnly } }) => {
    if (fetchOnly) { file(url); return; }
    try {
        const blob = await file(url);
        if (!blob) { self.postMessage({ id, missing: true }); return; }
        const fault = sizeFault(new Uint8Array(await blob.slice(0, HEAD_BYTES).arrayBuffer()));
        if (fault) { self.postMessage({ id, error: fault, fault }); return; }
        const size = w >= 1 && h >= 1 ? { resizeWidth: w, resizeHeight: h, resizeQuality: 'high' } : {};
        const bitmap = await createImageBitmap(blob, size);
        self.postMessage({ id, bitmap }, [bitmap]);
    } catch (e) {
        self.postMessage({ id, error: String(e) });
    }
};
