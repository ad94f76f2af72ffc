// The browser site played by touch in headless Chromium: boots, picks a
// country, starts a new game and plays the walkthrough's first steps by
// touching the canvas, hears a sound once the first tap let sound start,
// saves, reloads, continues where it saved, and then starts again from the
// service worker's cache with no server and no network.
// Usage: node site_test.mjs [SITE_DIR]   (CHROMIUM=path overrides /usr/bin/chromium)
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');
const site = process.argv[2] || path.join(root, 'build-web/site');

function fail(message) { throw new Error(message); }
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function freePort() {
    return new Promise((resolve) => {
        const s = createServer().listen(0, () => { const { port } = s.address(); s.close(() => resolve(port)); });
    });
}

async function serve(port) {
    const server = spawn('/usr/bin/python3', [path.join(root, 'platform/web/site/serve.py'), String(port), site],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    await new Promise((resolve, reject) => {
        server.stdout.once('data', resolve);
        server.once('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    });
    return server;
}

// Polls the page until check(state) holds; the state is the scripted player's dump.
async function until(page, what, check, seconds = 10) {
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
async function touch(page, name, row = -1, seconds = 5) {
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

// The walkthrough's first steps, by touch: the bed's covers off, the pillow, the screwdriver.
const FIRST_STEPS = [
    ['V001Right'], ['V002Bed'], ['V013Covers', (s) => s.view === 20], ['V019Pillow', null, 'view 19 after the covers'],
    ['V010Screwdriver', (s) => s.view === 11 && s.closeup === 11], ['Closeup4_1Close', (s) => s.closeup === null],
];

async function playFirstSteps(page) {
    for (const [name, after, waitFor] of FIRST_STEPS) {
        if (waitFor) await until(page, waitFor, (s) => s.view === 19, 10);
        await touch(page, name);
        if (after) await until(page, `after ${name}`, after);
    }
}

async function main() {
    const port = await freePort();
    let server = await serve(port);
    const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                            args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'] });
    try {
        const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2,
                                                   hasTouch: true, isMobile: true });
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(e.message));
        const url = `http://localhost:${port}/`;

        // The first tap comes before any evaluate: Playwright's evaluate counts as a gesture itself.
        // It opens the country list, whose place the scene gives: centred, 50 points below the middle.
        const firstFrame = page.waitForEvent('console', { predicate: (m) => m.text().startsWith('oneroom: first frame') });
        await page.goto(url);
        await firstFrame;
        await sleep(3500);  // the splash, then the consent screen fades in
        const scale = Math.min(360 / 1080, 640 / 1920);
        await page.touchscreen.tap(180 + 0 * scale, 320 + 50 * scale);
        await sleep(300);

        let s = await until(page, 'the consent screen with its list open', (st) => st.scene === 'gdpr');
        await touch(page, 'CountryList', 5);  // Albania: outside the area that asks for agreement
        await touch(page, 'ConfirmButton');
        await until(page, 'the title', (st) => st.scene === 'title');
        // The title's music, once sound runs. Headless Chromium lets it run before any
        // gesture; a phone's browser waits for the first pointerup.
        const end = Date.now() + 5000;
        while (await page.evaluate(() => oneroomDebug.soundsPlayed) === 0 && Date.now() < end) await sleep(50);
        if (await page.evaluate(() => oneroomDebug.soundsPlayed) < 1)
            fail(`no sound after the first tap (sound ${await page.evaluate(() => oneroomDebug.audioState)})`);
        await touch(page, 'NewGameButton');
        s = await until(page, 'the room', (st) => st.scene === 'room1' && st.view === 1);
        await touch(page, 'storywindowCloseButton');
        await touch(page, 'HowtoCloseButton');
        await sleep(1000);
        await playFirstSteps(page);
        const played = await page.evaluate(() => oneroomDebug.soundsPlayed);
        if (played < 1) fail('no sound played after the first tap');

        await touch(page, 'MenuButton');
        await sleep(900);  // the menu slides in
        await touch(page, 'MenuSaveButton');
        const saved = await until(page, 'the save', (st) => st.sounds.includes(0));  // the saved fanfare
        const savedFlags = saved.flags;

        // Reload: the consent is remembered, the title offers to continue, and the game is where it was saved.
        await page.reload();
        await until(page, 'the title after a reload', (st) => st.scene === 'title', 15);
        await touch(page, 'ContinueButton');
        s = await until(page, 'the room continued', (st) => st.scene === 'room1');
        if (JSON.stringify(s.flags) !== JSON.stringify(savedFlags))
            fail(`continued with flags ${JSON.stringify(s.flags)}, saved ${JSON.stringify(savedFlags)}`);

        // Offline: no server, no network; the service worker starts the game, which shows it has no network.
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));  // installed: the cache is full
        const cached = await page.evaluate(async () => (await (await caches.open((await caches.keys())[0])).keys()).length);
        server.kill();
        server = null;
        await context.setOffline(true);
        const again = page.waitForEvent('console', { predicate: (m) => m.text().startsWith('oneroom: first frame') });
        const response = await page.reload();
        if (!response?.fromServiceWorker()) fail('the page did not come from the service worker');
        await again;
        s = await until(page, 'the title offline', (st) => st.scene === 'title' && st.flags.includes(0), 15);
        if (errors.length) fail(`page errors: ${errors.join('; ')}`);
        console.log(`site_test: played by touch, saved flags ${JSON.stringify(savedFlags)}, continued after a reload, ` +
                    `${played} sounds; offline from ${cached} cached files to the title with no network`);
    } finally {
        await browser.close();
        if (server) server.kill();
    }
}

main().catch((e) => { console.error(`site_test: ${e.message}`); process.exit(1); });
