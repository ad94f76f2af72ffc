// What the site's end-to-end tests and its benchmarks share: a local server for
// the site, headless Chromium as a phone, touches on named objects, and the
// steps every browser engine plays. A page here is Playwright's, Puppeteer's
// or webkit_driver.mjs's: evaluate(fn, arg), touchscreen.tap(x, y), reload().
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { createServer } from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

export function fail(message) { throw new Error(message); }
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function freePort() {
    return new Promise((resolve) => {
        const s = createServer().listen(0, () => { const { port } = s.address(); s.close(() => resolve(port)); });
    });
}

// The map from the site's plain file names to their content-hashed ones, as its page carries it.
export function siteFiles(dir) {
    const page = fs.readFileSync(path.join(dir, 'index.html'), 'utf8');
    return JSON.parse(page.match(/<script id="files" type="application\/json">(.*?)<\/script>/s)[1]);
}

// The site's own server (platform/web/site/serve.py) on port, once it listens.
export async function serve(port, folder) {
    const server = spawn('/usr/bin/python3', [path.join(root, 'platform/web/site/serve.py'), String(port), folder],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    await new Promise((resolve, reject) => {
        server.stdout.once('data', resolve);
        server.once('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    });
    return server;
}

export function launch(args = []) {
    return chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox', ...args] });
}

// Resolves on the page's first drawn frame (a console line: waiting for it is no gesture).
export function firstFrame(page) {
    return page.waitForEvent('console', { predicate: (m) => m.text().startsWith('oneroom: first frame'), timeout: 20000 });
}

// Polls the page until check(state) holds; the state is the scripted player's dump.
// A new phone-sized page with the site at url open, once its first frame is drawn.
export async function openPhone(browser, url) {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    const drawn = firstFrame(page);
    await page.goto(url);
    await drawn;
    return { context, page };
}

export async function until(page, what, check, seconds = 10) {
    const end = Date.now() + seconds * 1000;
    let state = null;
    while (Date.now() < end) {
        state = await page.evaluate(() => window.oneroomDebug?.running ? oneroomDebug.state() : null);
        if (state && check(state)) return state;
        await sleep(50);
    }
    fail(`${what}: not within ${seconds} s; last state ${JSON.stringify(state)}`);
}

// A touch on the live object name (or a row of its open list) once it can be touched.
export async function touch(page, name, row = -1, seconds = 5) {
    const end = Date.now() + seconds * 1000;
    let at;
    do {
        at = await page.evaluate(([n, r]) => oneroomDebug.where(n, r), [name, row]);
        if (!at.error) break;
        await sleep(50);
    } while (Date.now() < end);
    if (at.error) fail(`touch ${name}: ${at.error}`);
    await page.touchscreen.tap(at.x, at.y);
    await sleep(80);  // the tap reaches the game in its next frame
}

// From a fresh page to the consent screen with its country list open, by a
// first touch that comes before any evaluate (Playwright's evaluate counts as
// a gesture itself): the list's place is the scene's, centred, 50 points below the middle.
// A driver whose calls are no gesture (WebDriver) waits for the screen and touches the list where it is.
export async function touchIntoConsent(page, blind = true) {
    if (!blind) {
        await until(page, 'the consent screen', (st) => st.scene === 'gdpr' && !st.fading, 20);
        await touch(page, 'CountryList');
        await until(page, 'the country list open', (st) => st.scene === 'gdpr');
        return;
    }
    await sleep(3500);  // the splash, then the consent screen fades in
    const scale = Math.min(PHONE.viewport.width / 1080, PHONE.viewport.height / 1920);
    await page.touchscreen.tap(PHONE.viewport.width / 2, PHONE.viewport.height / 2 + 50 * scale);
    await sleep(300);
    await until(page, 'the consent screen', (st) => st.scene === 'gdpr');
}

// From a fresh page to the room's first view, by touch: a country outside the
// area that asks for agreement, a new game, the two windows of a first visit closed.
export async function touchIntoRoom(page, blind = true) {
    await touchIntoConsent(page, blind);
    await touch(page, 'CountryList', 5);  // Albania
    await touch(page, 'ConfirmButton');
    await until(page, 'the title', (st) => st.scene === 'title');
    await touch(page, 'NewGameButton');
    await until(page, 'the room', (st) => st.scene === 'room1' && st.view === 1);
    await touch(page, 'storywindowCloseButton');
    await touch(page, 'HowtoCloseButton');
    await sleep(1000);
}

// A finger put down at from, moved to to and held still there before it lifts
// (raw touch events: the page sees a drag, and no fling once it lifts).
export async function drag(page, from, to, steps = 12) {
    const cdp = await page.context().newCDPSession(page);
    const at = (x, y) => ({ touchPoints: [{ x, y }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', ...at(from.x, from.y) });
    for (let i = 1; i <= steps; i++) {
        const t = i / steps;
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', ...at(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t) });
        await sleep(30);
    }
    await sleep(250);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', ...at(to.x, to.y + 0.01) });
    await sleep(250);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
    await sleep(100);
}

// The sound after the first tap: started where the browser has an audio device
// (required: it must have one). Returns how many sounds have played.
export async function soundAfterFirstTap(page, required) {
    const { played, state } = await page.evaluate(() => ({ played: oneroomDebug.soundsPlayed, state: oneroomDebug.audioState }));
    if ((required || state === 'running') && played < 1) fail(`no sound after the first tap (sound ${state})`);
    return played;
}

// The walkthrough's first steps: the bed's covers off, the pillow, the screwdriver and its close-up.
const FIRST_STEPS = [
    ['V001Right'], ['V002Bed'], ['V013Covers', (s) => s.view === 20],
    ['V019Pillow', null, (s) => s.view === 19],  // the covers' animation ends on view 19
    ['V010Screwdriver', (s) => s.view === 11 && s.closeup === 11], ['Closeup4_1Close', (s) => s.closeup === null],
];

export async function walkFirstSteps(page) {
    for (const [name, after, before] of FIRST_STEPS) {
        if (before) await until(page, `before ${name}`, before);
        await touch(page, name);
        if (after) await until(page, `after ${name}`, after);
    }
}

// Saves from the menu, reloads, and continues from the title: the game is where it was saved.
export async function saveReloadContinue(page) {
    await touch(page, 'MenuButton');
    await sleep(900);  // the menu slides in
    await touch(page, 'MenuSaveButton');
    const saved = await until(page, 'the save', (st) => st.sounds.includes(0));  // the saved fanfare
    if (!saved.flags.includes(114)) fail(`saved without the covers off: flags ${JSON.stringify(saved.flags)}`);
    // The consent is remembered, the title offers to continue.
    await page.reload();
    await until(page, 'the title after a reload', (st) => st.scene === 'title', 15);
    await touch(page, 'ContinueButton');
    const continued = await until(page, 'the room continued', (st) => st.scene === 'room1');
    if (JSON.stringify(continued.flags) !== JSON.stringify(saved.flags))
        fail(`continued with flags ${JSON.stringify(continued.flags)}, saved ${JSON.stringify(saved.flags)}`);
    return saved;
}
