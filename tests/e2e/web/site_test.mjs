// The browser site played by touch in headless Chromium: boots, picks a
// country, starts a new game and plays the walkthrough's first steps by
// touching the canvas, hears a sound after the first tap, saves, reloads,
// continues where it saved, and then starts again from the service worker's
// cache with no server and no network; the room's music loops without a jump. Before that, in a page of its own, a
// player scrolls the country list, refuses consent and leaves, and a site
// with a broken scene says why it cannot start.
// Usage: node site_test.mjs [SITE_DIR]   (CHROMIUM=path overrides /usr/bin/chromium)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { drag, fail, firstFrame, freePort, launch, openPhone, PHONE, root, saveReloadContinue, serve, siteFiles, sleep, soundAfterFirstTap, touch, touchIntoConsent, touchIntoRoom, until, walkFirstSteps }
    from './page_touch.mjs';

const site = process.argv[2] || path.join(root, 'build-web/site');

// A player in the area that asks for agreement scrolls the country list to
// Austria, refuses, and chooses to leave: the page shows its closing screen
// and the game stops.
async function refuseAndLeave(browser, url) {
    const { context, page } = await openPhone(browser, url);
    await touchIntoConsent(page);
    const top = await page.evaluate(() => oneroomDebug.where('CountryList', 5));
    const bottom = await page.evaluate(() => oneroomDebug.where('CountryList', 0));
    await drag(page, top, bottom);  // five rows up, twice: Austria (11) comes into sight
    await drag(page, top, bottom);
    await touch(page, 'CountryList', 11);
    await touch(page, 'ConfirmButton');
    await touch(page, 'ConsentDisagreeButton');
    await touch(page, 'QuitYesButton');
    const end = Date.now() + 5000;
    while (await page.evaluate(() => oneroomDebug.running) && Date.now() < end) await sleep(50);
    const closed = await page.evaluate(() => ({ running: oneroomDebug.running,
                                                 shown: getComputedStyle(document.getElementById('closed')).display }));
    if (closed.running || closed.shown === 'none') fail(`leaving did not close the game: ${JSON.stringify(closed)}`);
    await context.close();
}

// Each language's font comes when a text in it is shown: an English consent
// screen is drawn whole with the main face alone, a Korean one also with the Korean face.
async function fontsByLanguage(browser, url) {
    for (const [locale, wanted] of [['en-US', []], ['ko-KR', ['nanum-gothic']]]) {
        const context = await browser.newContext({ ...PHONE, locale, serviceWorkers: 'block' });
        const page = await context.newPage();
        const fonts = [];
        page.on('request', (r) => { const m = r.url().match(/fonts\/([a-z-]+)\./); if (m) fonts.push(m[1]); });
        await page.goto(url);
        await until(page, `the consent screen in ${locale}`, (st) => st.scene === 'gdpr' && !st.fading, 20);
        const end = Date.now() + 10000;
        while (await page.evaluate(() => oneroomDebug.pendingNow) > 0 && Date.now() < end) await sleep(50);
        const waiting = await page.evaluate(() => oneroomDebug.pendingNow);
        if (waiting) fail(`${locale}: ${waiting} texts or pictures still not drawn on the consent screen`);
        const others = fonts.filter((f) => f !== 'dejavu-sans' && f !== 'droid-sans-fallback');
        if (!fonts.includes('dejavu-sans') || JSON.stringify(others) !== JSON.stringify(wanted))
            fail(`${locale}: the consent screen fetched the fonts ${fonts.join(', ')}; wanted the main face and ${wanted.join(', ') || 'no other'}`);
        if (locale === 'en-US' && fonts.length !== 1) fail(`an English screen fetched ${fonts.join(', ')}`);
        await context.close();
    }
}

// A site whose first scene is broken says why in place of the game, in one line.
async function brokenScene(browser) {
    const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'site-test-'));
    let serving = null;
    try {
        const broken = path.join(tmp, 'site'), data = path.join(tmp, 'data');
        fs.cpSync(site, broken, { recursive: true });
        fs.cpSync(path.join(root, 'assets/scenes'), path.join(data, 'scenes'), { recursive: true });
        fs.cpSync(path.join(root, 'assets/config'), path.join(data, 'config'), { recursive: true });
        fs.writeFileSync(path.join(data, 'scenes/splash.json'), '{"scene": "splash", "objects": [{"name": 3}]}');
        // In place of the site's own package, under the same content-hashed names, without its compressed copies.
        const named = siteFiles(broken);
        for (const name of ['oneroom.data', 'oneroom.data.js'])
            for (const suffix of ['.br', '.gz']) fs.rmSync(path.join(broken, named[name] + suffix), { force: true });
        execFileSync('/usr/bin/python3', ['/usr/share/emscripten/tools/file_packager.py', path.join(broken, named['oneroom.data']),
                                          '--preload', `${data}@/assets`, `--js-output=${path.join(broken, named['oneroom.data.js'])}`],
                     { stdio: 'ignore' });
        const port = await freePort();
        serving = await serve(port, broken);
        const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
        const page = await context.newPage();
        await page.goto(`http://localhost:${port}/`);
        await page.waitForSelector('body.closed', { timeout: 10000 });
        const said = await page.textContent('#closed p');
        if (!said.includes('scenes/splash.json: name: expected a text')) fail(`a broken scene said: ${said}`);
        await context.close();
    } finally {
        serving?.kill();
        fs.rmSync(tmp, { recursive: true, force: true });
    }
}

// The room's music as this browser decodes it: past the loop's length it runs
// on into the loop's own start, so looping that length from the first decoded
// sample joins without a jump, whatever the decoder drops at the start.
async function loopSeam(page) {
    const seam = await page.evaluate(async () => {
        const list = JSON.parse(document.getElementById('files').textContent)['sound/sounds.json'];
        const seconds = (await (await fetch(list)).json()).loops['bgm/room'];
        const ctx = new OfflineAudioContext(1, 48000, 48000);
        const b = await ctx.decodeAudioData(await (await fetch('sound/bgm/room.webm')).arrayBuffer());
        const d = b.getChannelData(0), end = Math.round(seconds * b.sampleRate);
        if (d.length < end + 480) return { decoded: `${(d.length / b.sampleRate).toFixed(4)} s of a ${seconds} s loop` };
        let diff = 0, level = 0;
        for (let k = 0; k < 480; k++) { diff += (d[end + k] - d[k]) ** 2; level += d[k] ** 2; }
        return { ratio: Math.sqrt(diff / level) };
    });
    if (seam.decoded) fail(`the room loop decodes to ${seam.decoded}: nothing past its end to join its start on`);
    if (!(seam.ratio < 0.25)) fail(`the room loop's seam jumps: past its end it differs from its start by ${seam.ratio.toFixed(2)} of its level`);
}

async function main() {
    const port = await freePort();
    let server = await serve(port, site);
    const browser = await launch();
    try {
        await refuseAndLeave(browser, `http://localhost:${port}/`);
        await brokenScene(browser);
        await fontsByLanguage(browser, `http://localhost:${port}/`);
        const context = await browser.newContext(PHONE);
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(e.message));

        const drawn = firstFrame(page);
        await page.goto(`http://localhost:${port}/`);
        await drawn;
        await touchIntoRoom(page);
        if (await page.evaluate(() => document.getElementById('splash') !== null)) fail('the page\'s own splash picture stayed over the game');
        // Headless Chromium lets sound run before any gesture; a phone's browser waits for the first pointerup.
        const played = await soundAfterFirstTap(page, true);
        await loopSeam(page);
        await walkFirstSteps(page);
        const saved = await saveReloadContinue(page);

        // The network goes while playing: the room's menu shows it has none.
        await context.setOffline(true);
        await until(page, 'the room showing no network', (st) => st.flags.includes(0));

        // Offline: no server, no network; the service worker starts the game, which shows it has no network.
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));  // installed: the cache is full
        server.kill();
        server = null;
        const again = firstFrame(page);
        const response = await page.reload();
        if (!response?.fromServiceWorker()) fail('the page did not come from the service worker');
        await again;
        await until(page, 'the title offline, showing no network', (st) => st.scene === 'title' && st.flags.includes(0), 15);
        if (errors.length) fail(`page errors: ${errors.join('; ')}`);
        console.log(`site_test: played by touch (${played} sounds), saved flags ${JSON.stringify(saved.flags)}, ` +
                    'continued after a reload, saw the network go, started offline from the service worker with no network; ' +
                    'refusing consent and leaving showed the closing screen; a broken scene said why; each language brought its own font');
    } finally {
        await browser.close();
        if (server) server.kill();
    }
}

main().catch((e) => { console.error(`site_test: ${e.message}`); process.exit(1); });
