// The site played by touch in the other two browser engines, as in Chromium
// (site_test.mjs): WebKit, the engine of Safari (WebKitGTK's MiniBrowser through
// WebKitWebDriver, under Xvfb; its touches arrive as mouse pointer events, so
// there the page's own pointer handling is what is tested), and Gecko
// (firefox-esr over WebDriver BiDi with puppeteer-core; touches arrive as
// touch). Each boots, takes a country, starts a new game, plays the
// walkthrough's first steps, hears the first tap's sound where it has an audio
// device, saves, reloads and continues.
// Usage: node engines_test.mjs [SITE_DIR] [webkit] [gecko]   (both when neither is named)
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { PHONE, fail, freePort, root, saveReloadContinue, serve, sleep, soundAfterFirstTap, touchIntoRoom, until, walkFirstSteps }
    from './page_touch.mjs';
import { launchWebKit } from './webkit_driver.mjs';

const args = process.argv.slice(2);
const site = args.find((a) => a.includes('/')) || path.join(root, 'build-web/site');
const named = args.filter((a) => !a.includes('/'));
const engines = named.length ? named : ['webkit', 'gecko'];

async function launchGecko() {
    const browser = await puppeteer.launch({
        browser: 'firefox', protocol: 'webDriverBiDi', headless: true,
        executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
        extraPrefsFirefox: { 'dom.w3c_touch_events.enabled': 1 },  // a phone's touch events
    });
    const page = await browser.newPage();
    await page.setViewport({ ...PHONE.viewport, deviceScaleFactor: PHONE.deviceScaleFactor, hasTouch: true, isMobile: true });
    page.close = () => browser.close();
    return page;
}

const LAUNCH = { webkit: () => launchWebKit(PHONE.viewport), gecko: launchGecko };

async function play(engine, url) {
    if (!LAUNCH[engine]) fail(`no such engine: ${engine} (webkit, gecko)`);
    const page = await LAUNCH[engine]();
    try {
        await page.goto(url);
        await until(page, 'the first frame', () => true, 30);
        // What kind of pointer the page's touches arrive as, told in the result.
        await page.evaluate(() => {
            window.touchesSeenAs = [];
            document.getElementById('screen').addEventListener('pointerdown', (e) => {
                if (!touchesSeenAs.includes(e.pointerType)) touchesSeenAs.push(e.pointerType);
            });
        });
        await touchIntoRoom(page, false);
        const played = await soundAfterFirstTap(page, false);
        const audio = await page.evaluate(() => oneroomDebug.audioState);  // 'suspended' for good: no audio device
        await walkFirstSteps(page);
        // Every picture of the screen arrives, decoded in the page's worker, and every text is set.
        let drawn;
        for (const end = Date.now() + 10000; ; await sleep(100)) {
            drawn = await page.evaluate(() => ({ waiting: oneroomDebug.pendingNow, decodes: oneroomDebug.pictureDecodes }));
            if (drawn.waiting === 0 || Date.now() > end) break;
        }
        if (drawn.waiting > 0 || drawn.decodes < 1) fail(`${engine}: ${drawn.waiting} pictures or texts never drawn (${drawn.decodes} decoded)`);
        const seenAs = await page.evaluate(() => touchesSeenAs.join(', '));
        const saved = await saveReloadContinue(page);
        return `${engine}: played by touch (arriving as ${seenAs} pointer events), ${drawn.decodes} pictures decoded, sound ${audio === 'running' ? 'running' : `context ${audio} (this machine gives the browser no audio device)`} (${played} started), ` +
               `saved flags ${JSON.stringify(saved.flags)}, continued after a reload`;
    } finally {
        await page.close();
        await sleep(100);
    }
}

async function main() {
    const port = await freePort();
    const server = await serve(port, site);
    let failed = 0;
    try {
        for (const engine of engines) {
            try {
                console.log(`engines_test: ${await play(engine, `http://localhost:${port}/`)}`);
            } catch (e) {
                failed++;
                console.error(`engines_test: ${engine}: ${e.message}`);
            }
        }
    } finally {
        server.kill();
    }
    process.exit(failed ? 1 : 0);
}

main();
