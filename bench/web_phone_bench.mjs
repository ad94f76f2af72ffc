// A first visit on a slow phone, beside the same visit at full speed and a
// bare page's first frame in the same run: 6x CPU slowdown and 1.6 Mbps down,
// 750 kbps up, 150 ms round trip (Chromium's own throttling, over CDP), cold
// (a new profile each visit, the service worker allowed as a player has it).
//   first frame; the consent screen tappable; the title tappable after the
//   consent's OK; the room tappable after New Game; the bytes sent before the
//   consent is tappable; then, in the room, the longest frames while the view changes.
// "Tappable": the fade is over, the control takes a touch, every picture on
// the screen is drawn and the fonts are in.
// Exits 1 when a target is missed.   node bench/web_phone_bench.mjs [SITE_DIR] [--runs N]
// (after scripts/web_site.sh; playwright-core from tests/e2e/web: npm ci there first)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { PHONE, firstFrame, freePort, launch, root, serve, sleep, touch, until } from '../tests/e2e/web/page_touch.mjs';

const args = process.argv.slice(2);
const runsAt = args.indexOf('--runs');
const RUNS = runsAt >= 0 ? Number(args.splice(runsAt, 2)[1]) : 3;
const site = args[0] || path.join(root, 'build-web/site');
const SLOW = {
    cpu: 6,
    network: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 },
};

const BARE = `<!doctype html><meta name="viewport" content="width=device-width"><canvas id=c style="width:100vw;height:100vh"></canvas>
<script>const c = document.getElementById('c'), g = c.getContext('2d'); let first = null;
requestAnimationFrame(() => { g.fillStyle = '#333'; g.fillRect(0, 0, c.width, c.height); first = performance.now();
  console.log('oneroom: first frame'); }); window.bare = { get firstFrameMs() { return first; } };</script>`;

async function phone(browser, slow) {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    if (slow) {
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', SLOW.network);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: SLOW.cpu });
    }
    return { context, page };
}

// The page's clock (ms since it began to load) once name can be tapped on a complete screen.
async function tappable(page, what, name, check, seconds = 60) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
        const at = await page.evaluate(([n]) => {
            const d = window.oneroomDebug;
            if (!d?.running || !d.fontsReady || d.pendingNow > 0) return null;
            const s = d.state();
            return !s.fading && !d.where(n).error ? { ms: performance.now(), state: s } : null;
        }, [name]);
        if (at && check(at.state)) return at.ms;
        await sleep(40);
    }
    throw new Error(`${what}: not tappable within ${seconds} s`);
}

async function visit(browser, url, slow) {
    const { context, page } = await phone(browser, slow);
    const sent = [];
    page.on('requestfinished', async (r) => {
        const s = await r.sizes().catch(() => null);
        if (s) sent.push({ at: Date.now(), bytes: s.responseBodySize + s.responseHeadersSize, url: r.url() });
    });
    const drawn = firstFrame(page);
    await page.goto(url);
    await drawn;
    // The first frame the player sees: the page's own splash picture, or the game's first frame if that comes first.
    const { game, splash } = await page.evaluate(() => ({ game: oneroomDebug.firstFrameMs, splash: oneroomDebug.splashMs }));
    const first = Math.min(game, splash ?? Infinity);
    const consent = await tappable(page, 'the consent screen', 'CountryList', (s) => s.scene === 'gdpr');
    const consentWall = Date.now();
    const firstScreen = sent.filter((s) => s.at <= consentWall);
    // The list opens at its place (a first touch), Albania, OK.
    const list = await page.evaluate(() => oneroomDebug.where('CountryList'));
    await page.touchscreen.tap(list.x, list.y);
    await touch(page, 'CountryList', 5, 20);
    await touch(page, 'ConfirmButton', -1, 20);
    const ok = await page.evaluate(() => performance.now());
    const title = await tappable(page, 'the title', 'NewGameButton', (s) => s.scene === 'title');
    await touch(page, 'NewGameButton', -1, 20);
    const newGame = await page.evaluate(() => performance.now());
    const room = await tappable(page, 'the room', 'storywindowCloseButton', (s) => s.scene === 'room1' && s.view === 1);
    const result = {
        first, game, consent, title: title - ok, room: room - newGame,
        firstScreen: { files: firstScreen.length, bytes: firstScreen.reduce((a, s) => a + s.bytes, 0) },
    };
    if (slow) result.viewChange = await viewChanges(page);
    await context.close();
    return result;
}

// The longest frames (the page's own frame intervals) from a tap that changes the view
// until it has settled, for three views never shown before.
async function viewChanges(page) {
    await touch(page, 'storywindowCloseButton', -1, 20);
    await touch(page, 'HowtoCloseButton', -1, 20);
    await sleep(3000);
    await page.evaluate(() => {
        window.benchFrames = [];
        let last = performance.now();
        const f = (t) => { window.benchFrames.push(t - last); last = t; requestAnimationFrame(f); };
        requestAnimationFrame(f);
    });
    const worst = [];
    for (const [button, view] of [['V001Right', 2], ['V002Right', 3], ['V003Right', 4]]) {
        await sleep(3000);  // what lies one tap away is decoded meanwhile
        await page.evaluate(() => { window.benchFrames.length = 0; });
        await touch(page, button, -1, 20);
        await until(page, `view ${view}`, (s) => s.view === view, 20);
        await sleep(1500);
        const frames = await page.evaluate(() => window.benchFrames.slice());
        worst.push(...frames.sort((a, b) => b - a).slice(0, 3));
    }
    return worst.sort((a, b) => b - a);
}

const range = (xs, unit = 1000, digits = 1) => {
    const lo = Math.min(...xs) / unit, hi = Math.max(...xs) / unit;
    return lo.toFixed(digits) === hi.toFixed(digits) ? lo.toFixed(digits) : `${lo.toFixed(digits)}–${hi.toFixed(digits)}`;
};

async function main() {
    const bareDir = fs.mkdtempSync(path.join(os.tmpdir(), 'web-phone-'));
    fs.writeFileSync(path.join(bareDir, 'index.html'), BARE);
    const [port, barePort] = [await freePort(), await freePort()];
    const servers = [await serve(port, site), await serve(barePort, bareDir)];
    const browser = await launch();
    const slow = [], fast = [], bare = [];
    try {
        for (let i = 0; i < RUNS; i++) {
            fast.push(await visit(browser, `http://localhost:${port}/`, false));
            slow.push(await visit(browser, `http://localhost:${port}/`, true));
            const { context, page } = await phone(browser, true);
            const drawn = firstFrame(page);
            await page.goto(`http://localhost:${barePort}/`);
            await drawn;
            bare.push(await page.evaluate(() => bare.firstFrameMs));
            await context.close();
            console.error(`web_phone_bench: run ${i + 1} of ${RUNS}: slow ${JSON.stringify(slow.at(-1))}`);
        }
    } finally {
        await browser.close();
        for (const s of servers) s.kill();
        fs.rmSync(bareDir, { recursive: true, force: true });
    }
    const of = (list, key) => list.map((r) => r[key]);
    const rows = [];
    let missed = 0;
    const row = (what, result, baseline, target, ok) => {
        rows.push([what, result, baseline, target]);
        if (!ok) { missed++; console.error(`web_phone_bench: over target: ${what}: ${result} (${target})`); }
    };
    const worstOver = (key) => Math.max(...slow.map((r, i) => r[key] - Math.min(...of(fast, key))));
    row('first frame (the splash on screen)', `${range(of(slow, 'first'))} s`, `${range(bare)} s: a bare page, slowed; ${range(of(fast, 'first'))} s: the site at full speed`,
        '≤ 2 s', Math.max(...of(slow, 'first')) <= 2000);
    row('the game\'s own first frame (the module running)', `${range(of(slow, 'game'))} s`, `${range(of(fast, 'game'))} s at full speed`, '', true);
    row('consent tappable', `${range(of(slow, 'consent'))} s`, `${range(of(fast, 'consent'))} s at full speed`, '≤ 3 s',
        Math.max(...of(slow, 'consent')) <= 3000);
    row('title tappable after the consent\'s OK', `${range(of(slow, 'title'))} s`, `${range(of(fast, 'title'))} s at full speed`,
        '≤ 2 s more', worstOver('title') <= 2000);
    row('room tappable after New Game', `${range(of(slow, 'room'))} s`, `${range(of(fast, 'room'))} s at full speed`,
        '≤ 2 s more', worstOver('room') <= 2000);
    const shipped = slow.map((r) => r.firstScreen);
    row('sent before the consent is tappable', `${range(shipped.map((s) => s.bytes), 1000, 0)} KB in ${range(shipped.map((s) => s.files), 1, 0)} files`,
        'of it the first screen: web_bench.mjs', '', true);
    const frames = slow.flatMap((r) => r.viewChange).sort((a, b) => b - a);
    row('view change, slowed: the longest frames (3 views a visit)', `${frames.slice(0, 5).map((ms) => ms.toFixed(0)).join(', ')} ms`, '',
        'every frame < 50 ms', Math.max(...frames) < 50);
    console.log('| measure (slowed phone) | result | baseline | target |\n|---|---|---|---|');
    for (const r of rows) console.log(`| ${r.join(' | ')} |`);
    process.exit(missed ? 1 : 0);
}

main().catch((e) => { console.error(`web_phone_bench: ${e.message}`); process.exit(2); });
