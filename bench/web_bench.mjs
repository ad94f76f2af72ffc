// The browser site's budgets, each beside a baseline measured in the same run:
//   code (wasm + JS) and the whole site, brotli -q 11, as a server would send them;
//   what the first screen needs (every file fetched before the first frame);
//   first frame from a local server in headless Chromium, beside a bare page's first frame;
//   a view change to a view never shown, beside the same with decoding ahead off;
//   idle frames: wasm heap and JS heap growth, beside a bare page's idle frames.
// Exits 1 when a target is missed.   node bench/web_bench.mjs [SITE_DIR]
// (after scripts/web_site.sh; playwright-core from tests/e2e/web: npm ci there first)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { firstFrame, freePort, launch, openPhone, PHONE, root, serve, siteFiles, sleep, touch, touchIntoRoom, until }
    from '../tests/e2e/web/page_touch.mjs';

const site = process.argv[2] || path.join(root, 'build-web/site');
const RUNS = 7;
const KB = 1000;

const brotli = (file) => execFileSync('brotli', ['-c', '-q', '11', file], { maxBuffer: 1 << 26 }).length;
// The site's files as a browser gets them: each once, not its compressed copies.
const files = (dir) => fs.readdirSync(dir, { recursive: true }).map((f) => path.join(dir, f))
    .filter((f) => fs.statSync(f).isFile() && !/\.(br|gz)$/.test(f));
const sum = (list) => list.reduce((a, f) => a + brotli(f), 0);
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const range = (xs) => `${Math.min(...xs).toFixed(1)}–${Math.max(...xs).toFixed(1)}`;

// A page that draws one fill on its canvas and then runs an empty frame loop: the browser's own floor.
const BARE = `<!doctype html><meta name="viewport" content="width=device-width"><canvas id=c style="width:100vw;height:100vh"></canvas>
<script>const c = document.getElementById('c'), g = c.getContext('2d'); let first = null;
function frame() { if (first === null) { g.fillStyle = '#333'; g.fillRect(0, 0, c.width, c.height); first = performance.now();
  console.log('oneroom: first frame'); } requestAnimationFrame(frame); }
requestAnimationFrame(frame); window.bare = { get firstFrameMs() { return first; } };</script>`;

const rows = [];
let missed = 0;
function row(what, result, baseline, target, ok) {
    rows.push([what, result, baseline, target]);
    if (ok === false) { missed++; console.error(`web_bench: over target: ${what}: ${result} (${target})`); }
}

async function coldFirstFrame(browser, url, read) {
    const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
    const page = await context.newPage();
    const fetched = [];
    let drawnYet = false;
    page.on('request', (r) => { if (!drawnYet) fetched.push(new URL(r.url()).pathname); });
    const drawn = firstFrame(page);
    await page.goto(url);
    await drawn;
    drawnYet = true;
    const ms = await page.evaluate(read);
    await context.close();
    return { ms, fetched };
}

async function idleGrowth(page, read, frames = 300) {
    await page.evaluate(() => window.gc?.());
    const before = await page.evaluate(read);
    await page.evaluate((n) => new Promise((done) => { let i = 0; const f = () => (++i < n ? requestAnimationFrame(f) : done()); requestAnimationFrame(f); }), frames);
    const after = await page.evaluate(read);
    return { wasm: after.wasm - before.wasm, js: after.js - before.js, frames };
}

async function viewChanges(browser, url) {
    const { context, page } = await openPhone(browser, url);
    await touchIntoRoom(page);
    const out = [];
    for (const [button, view] of [['V001Right', 2], ['V002Right', 3], ['V003Right', 4]]) {
        await sleep(1500);  // what lies one tap away is decoded meanwhile, when decoding ahead
        await page.evaluate(() => [oneroomDebug.longestFrameMs(), oneroomDebug.pendingPeak()]);
        await touch(page, button);
        await until(page, `view ${view}`, (s) => s.view === view);
        const pending = await page.evaluate(() => oneroomDebug.pendingPeak());
        const frameMs = await page.evaluate(() => oneroomDebug.longestFrameMs());
        out.push({ frameMs, pending });
    }
    await sleep(3000);  // what was asked ahead has arrived; nothing changes from here on
    const idle = await idleGrowth(page, () => ({ wasm: oneroomDebug.heapInUse(), js: performance.memory.usedJSHeapSize }));
    await context.close();
    return { changes: out, idle };
}

async function main() {
    const bareDir = fs.mkdtempSync(path.join(os.tmpdir(), 'web-bench-'));
    fs.writeFileSync(path.join(bareDir, 'index.html'), BARE);
    const [port, barePort] = [await freePort(), await freePort()];
    const servers = [await serve(port, site), await serve(barePort, bareDir)];
    const browser = await launch(['--enable-precise-memory-info', '--js-flags=--expose-gc']);
    try {
        // Sizes.
        const all = files(site);
        const named = siteFiles(site);
        const code = ['oneroom.wasm', 'oneroom.js', 'oneroom.data.js'].map((f) => path.join(site, named[f]))
            .concat(files(path.join(site, 'js')).filter((f) => f.endsWith('.js')));
        const codeBytes = sum(code);
        const nodeModule = sum(['oneroom.wasm', 'oneroom.js'].map((f) => path.join(root, 'build-web', f)));
        row('code: wasm + JS, brotli', `${(codeBytes / KB).toFixed(0)} KB`,
            `${(nodeModule / KB).toFixed(0)} KB: the same game as the Node module, without the page`, '< 250 KB', codeBytes < 250 * KB);
        const siteBytes = sum(all);

        // First frames, cold (no cache, no service worker).
        const game = [], bare = [];
        let fetched = [];
        for (let i = 0; i < RUNS; i++) {
            const g = await coldFirstFrame(browser, `http://localhost:${port}/`, () => oneroomDebug.firstFrameMs);
            game.push(g.ms);
            fetched = g.fetched;
            bare.push((await coldFirstFrame(browser, `http://localhost:${barePort}/`, () => bare.firstFrameMs)).ms);
        }
        const firstFiles = [...new Set(fetched)].map((p) => path.join(site, p === '/' ? 'index.html' : p))
            .filter((f) => fs.existsSync(f));
        const firstBytes = sum(firstFiles);
        row(`first screen: the ${firstFiles.length} files fetched before the first frame, brotli`,
            `${(firstBytes / KB).toFixed(0)} KB`, `${(siteBytes / KB).toFixed(0)} KB: the whole site`, '< 600 KB', firstBytes < 600 * KB);
        row('whole site with all art and sound, brotli', `${(siteBytes / 1e6).toFixed(2)} MB (${all.length} files)`, '', '< 4 MB',
            siteBytes < 4e6);
        row(`first frame from a local server (median of ${RUNS}, cold)`, `${median(game).toFixed(0)} ms (${range(game)})`,
            `${median(bare).toFixed(0)} ms (${range(bare)}): a bare page's first fill`, '< 500 ms', median(game) < 500);

        // View changes and idle frames.
        const ahead = await viewChanges(browser, `http://localhost:${port}/`);
        const without = await viewChanges(browser, `http://localhost:${port}/?ahead=0`);
        const worst = (r) => Math.max(...r.changes.map((c) => c.frameMs));
        const pendingOf = (r) => r.changes.map((c) => c.pending).join(', ');
        row('frame that moves to a view never shown (3 views), decoded ahead', `${worst(ahead).toFixed(1)} ms slowest; pictures missing: ${pendingOf(ahead)}`,
            `${worst(without).toFixed(1)} ms without decoding ahead; pictures missing: ${pendingOf(without)}`, '< 16 ms', worst(ahead) < 16);
        const bareContext = await browser.newContext(PHONE);
        const barePage = await bareContext.newPage();
        await barePage.goto(`http://localhost:${barePort}/`);
        await sleep(500);
        const bareIdle = await idleGrowth(barePage, () => ({ wasm: 0, js: performance.memory.usedJSHeapSize }));
        await bareContext.close();
        row(`idle frames in the room (${ahead.idle.frames}): wasm heap growth`, `${ahead.idle.wasm} B`, '', '0 B', ahead.idle.wasm === 0);
        row(`idle frames (${ahead.idle.frames}): JS heap growth`, `${ahead.idle.js} B`,
            `${bareIdle.js} B: a bare page's empty frame loop`, '', undefined);
    } finally {
        await browser.close();
        for (const s of servers) s.kill();
        fs.rmSync(bareDir, { recursive: true, force: true });
    }
    console.log('| measure | result | baseline | target |\n|---|---|---|---|');
    for (const r of rows) console.log(`| ${r.join(' | ')} |`);
    process.exit(missed ? 1 : 0);
}

main().catch((e) => { console.error(`web_bench: ${e.message}`); process.exit(2); });
