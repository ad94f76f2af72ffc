// The page: sets Module.page (what the module calls to draw, sound, open
// links and quit), then loads the module and its packaged scene data. What
// the first screens do not need (the offline copy of the site, the icon, the
// effects decoded ahead) waits until a screen after the title is drawn whole,
// so it never competes with them.
import { Drawer } from './draw.js';
import { fileUrl } from './files.js';
import { Fonts } from './fonts.js';
import { listen } from './input.js';
import { Pictures } from './pictures.js';
import { Sound } from './sound.js';
import { StoreLock } from './store_lock.js';

const canvas = document.getElementById('screen');
// The splash's picture as the page showed it before the module came (index.html), until the canvas has it whole.
let splash = document.getElementById('splash');
let splashShownMs = 0;  // the page's clock when that picture was first on screen, kept once it is gone
const splashShownAt = () => splashShownMs || Number(splash?.dataset.shown ?? 0);

function fit() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.round(canvas.clientWidth * dpr), h = Math.round(canvas.clientHeight * dpr);
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
}
fit();

let module = null;
const damaged = () => module?._web_damaged?.();
const pictures = new Pictures(damaged);
const fonts = new Fonts(damaged);
const drawer = new Drawer(canvas, pictures, fonts);
const sound = new Sound();
let effects = [];  // every effect's clip, decoded ahead once the first screens are done
fetch(fileUrl('sound/sounds.json')).then((r) => r.json())
    .then((list) => { sound.loops = list.loops || {}; effects = list.effects || []; })
    .catch((e) => console.error(`sounds: ${e}`));
let firstFrame = null;
let pendingPeak = 0;  // the most pictures a frame lacked since a benchmark last asked

// The first screens: until one of the others has been drawn whole, or a first
// screen has stood whole for a while, nothing else is fetched.
const FIRST_SCENES = new Set(['splash', 'gdpr', 'title']);
const REST_AFTER_MS = 20000;
let scene = '';
let restTimer = 0;
let restStarted = false;
function fetchTheRest() {
    if (restStarted) return;
    restStarted = true;
    clearTimeout(restTimer);
    sound.prepare(effects);
    document.querySelector('link[rel=icon]').href = 'icons/icon-192.png';
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch((e) => console.error(`offline cache: ${e}`));
    navigator.storage?.persist?.().catch(() => {});
}
function whole() {
    if (restStarted || drawer.lastPending > 0 || drawer.lastTextsWaiting > 0) return;
    if (!FIRST_SCENES.has(scene)) fetchTheRest();
    else if (!restTimer) restTimer = setTimeout(fetchTheRest, REST_AFTER_MS);
}

const page = {
    sound,
    store: new StoreLock(),
    fit,
    pixels: () => [canvas.width, canvas.height],
    layout: (l) => drawer.setLayout(l),
    draw(heap, ptr, count, x, y, w, h) {
        drawer.draw(heap, ptr, count, x, y, w, h);
        pendingPeak = Math.max(pendingPeak, drawer.lastPending);
        if (firstFrame === null) {
            firstFrame = performance.now();
            console.log(`oneroom: first frame at ${Math.round(firstFrame)} ms`);
            fonts.start();
            if (splash?.dataset.next) pictures.fetchAhead(JSON.parse(splash.dataset.next));
        }
        if (splash && drawer.lastPending === 0 && drawer.lastTextsWaiting === 0) {
            splashShownMs = splashShownAt();
            splash.remove();
            splash = null;
        }
        whole();
    },
    // When the page's own splash was first on screen (the page's clock, ms); 0 when it showed none.
    splashShownAt,
    scene(name) {
        scene = name;
        clearTimeout(restTimer);  // the new screen's own pictures come first
        restTimer = 0;
    },
    // ?ahead=0 turns decoding ahead off, for a benchmark's baseline.
    prepare: new URLSearchParams(location.search).get('ahead') === '0' ? () => {} : (name, w, h) => pictures.prepare(name, w, h),
    // The engine sends only web addresses; the page opens nothing else either.
    openUrl(url) {
        if (/^https?:\/\/[!-~]+$/i.test(url)) window.open(url, '_blank', 'noopener');
        else console.warn('oneroom: a link that is no web address is not opened');
    },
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
    get splashMs() { return splashShownAt() || null; },
    get lastDrawMs() { return drawer.lastMs; },
    get draws() { return drawer.draws; },
    pendingPeak: () => { const n = pendingPeak; pendingPeak = 0; return n; },
    longestFrameMs: () => module?._web_longest_frame_ms?.() ?? 0,
    get pictureDecodes() { return pictures.decodes; },
    get fontsReady() { return fonts.mainReady; },
    get pendingNow() { return drawer.lastPending + drawer.lastTextsWaiting; },
    get restStarted() { return restStarted; },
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

window.Module = {
    page,
    canvas,
    locateFile: (name) => fileUrl(name),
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
    s.src = fileUrl(src);
    s.async = false;  // the package registers itself before the module runs
    document.body.appendChild(s);
}
