// The page: sets Module.page (what the module calls to draw, sound, open
// links and quit), then loads the module and its packaged scene data.
import { Drawer } from './draw.js';
import { loadFonts } from './fonts.js';
import { listen } from './input.js';
import { Pictures } from './pictures.js';
import { Sound } from './sound.js';

const canvas = document.getElementById('screen');

function fit() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.round(canvas.clientWidth * dpr), h = Math.round(canvas.clientHeight * dpr);
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
}
fit();

let module = null;
const damaged = () => module?._web_damaged?.();
const pictures = new Pictures(damaged);
const drawer = new Drawer(canvas, pictures);
const sound = new Sound();
let effects = [];  // every effect's clip, decoded ahead once the first frame is up
fetch('sound/sounds.json').then((r) => r.json())
    .then((list) => { sound.loops = list.loops || {}; effects = list.effects || []; })
    .catch((e) => console.error(`sounds: ${e}`));
let firstFrame = null;
let pendingPeak = 0;  // the most pictures a frame lacked since a benchmark last asked

const page = {
    sound,
    fit,
    pixels: () => [canvas.width, canvas.height],
    draw(heap, ptr, count, x, y, w, h) {
        drawer.draw(heap, ptr, count, x, y, w, h);
        pendingPeak = Math.max(pendingPeak, drawer.lastPending);
        if (firstFrame === null) {
            firstFrame = performance.now();
            console.log(`oneroom: first frame at ${Math.round(firstFrame)} ms`);
            sound.prepare(effects);
        }
    },
    // ?ahead=0 turns decoding ahead off, for a benchmark's baseline.
    prepare: new URLSearchParams(location.search).get('ahead') === '0' ? () => {} : (name, w, h) => pictures.prepare(name, w, h),
    openUrl: (url) => window.open(url, '_blank', 'noopener'),
    // Quitting shows a closing screen (a page cannot close itself); a game that cannot go on says why there.
    quit(why) {
        sound.close();
        if (why) document.querySelector('#closed p').textContent = `One Room has stopped: ${why}`;
        document.body.classList.add('closed');
    },
};

// What a test or a curious player may read; nothing here changes the game.
window.oneroomDebug = Object.freeze({
    get soundsPlayed() { return sound.played; },
    get audioState() { return sound.ctx?.state ?? 'none'; },
    get firstFrameMs() { return firstFrame; },
    get lastDrawMs() { return drawer.lastMs; },
    get pendingNow() { return drawer.lastPending; },
    pendingPeak: () => { const n = pendingPeak; pendingPeak = 0; return n; },
    longestFrameMs: () => module?._web_longest_frame_ms?.() ?? 0,
    get pictureDecodes() { return pictures.decodes; },
    get fontsReady() { return drawer.fontsReady; },
    get running() { return module !== null && !document.body.classList.contains('closed'); },
    heapInUse: () => module?._web_heap_in_use?.() ?? 0,
    // The scripted player's dump of the game now, and the canvas pixel (CSS pixels here) that touches an object.
    state: () => JSON.parse(module.ccall('web_debug_state', 'string', [], [])),
    where(name, row = -1) {
        const at = JSON.parse(module.ccall('web_debug_where', 'string', ['string', 'number'], [name, row]));
        if (at.error) return at;
        const box = canvas.getBoundingClientRect();
        return { x: box.left + at.x * box.width / canvas.width, y: box.top + at.y * box.height / canvas.height };
    },
});

// Texts wait for the fonts; should one fail, they are set in the browser's own rather than not at all.
loadFonts().catch((e) => console.error(`fonts: ${e}`))
    .finally(() => { drawer.fontsReady = true; damaged(); });

window.Module = {
    page,
    canvas,
    print: (line) => console.log(line),
    printErr: (line) => console.error(line),
    onAbort: (what) => page.quit(String(what)),
    onRuntimeInitialized() {
        module = window.Module;
        listen(canvas, module, page);
    },
};

for (const src of ['oneroom.data.js', 'oneroom.js']) {
    const s = document.createElement('script');
    s.src = src;
    s.async = false;  // the package registers itself before the module runs
    document.body.appendChild(s);
}

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch((e) => console.error(`offline cache: ${e}`));
navigator.storage?.persist?.().catch(() => {});
