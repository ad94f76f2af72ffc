// The browser's store as players meet it, in headless Chromium: a save with
// the storage full says why and lands by itself once there is room; a second
// tab says the game is open elsewhere, saves nothing over the first, and
// takes over when asked; a value another program wrote reads as missing and
// an entry that cannot be read is kept aside and told on the title, with the
// consent answers standing either way.
// Usage: node storage_test.mjs [SITE_DIR [SHOTS_DIR]]   (CHROMIUM=path overrides /usr/bin/chromium)
import fs from 'node:fs';
import path from 'node:path';
import { fail, firstFrame, freePort, launch, openPhone, PHONE, root, serve, sleep, touch, touchIntoRoom, until, walkFirstSteps }
    from './page_touch.mjs';

const site = process.argv[2] || path.join(root, 'build-web/site');
const shots = process.argv[3];  // screenshots of each case, when given
const PROGRESS = 'oneroom.prefs', CONSENT = 'oneroom.prefs.consent';

// Shown: the object is live, touchable or not.
const shown = (page, name) => page.evaluate((n) => oneroomDebug.where(n).error !== `no live object ${n}`, name);
const savedSounds = (st) => st.sounds.filter((n) => n === 0).length;
const stored = (page, key) => page.evaluate((k) => JSON.parse(localStorage.getItem(k) ?? 'null'), key);

async function shot(page, name) {
    if (!shots) return;
    fs.mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

async function expectShown(page, name, what) {
    const end = Date.now() + 5000;
    while (!(await shown(page, name))) {
        if (Date.now() > end) fail(`${what}: ${name} is not shown`);
        await sleep(50);
    }
}

async function openMenuAndSave(page) {
    await touch(page, 'MenuButton');
    await sleep(900);  // the menu slides in
    await touch(page, 'MenuSaveButton');
    await sleep(200);
}

// Fills localStorage until not one more character fits; returns how many it holds.
const fillStorage = (page) => page.evaluate(() => {
    let size = 1 << 20, held = 0, n = 0;
    while (size >= 1) {
        try { localStorage.setItem(`filler${n}`, 'x'.repeat(size)); n++; held += size; } catch (e) { size >>= 1; }
    }
    return held;
});
const emptyFiller = (page) => page.evaluate(() => {
    for (const key of Object.keys(localStorage)) if (key.startsWith('filler')) localStorage.removeItem(key);
});

async function freshRoom(browser, url) {
    const { context, page } = await openPhone(browser, url);
    await touchIntoRoom(page);
    return { context, page };
}

async function storageFull(browser, url) {
    const { context, page } = await freshRoom(browser, url);
    const before = await stored(page, PROGRESS);
    const held = await fillStorage(page);
    const was = savedSounds(await until(page, 'the room', () => true));
    await openMenuAndSave(page);
    await expectShown(page, 'SaveFullNotice', 'a save with the storage full');
    if (await shown(page, 'seikou')) fail('a save with the storage full said Saved.');
    if (savedSounds(await until(page, 'the room', () => true)) !== was) fail('a save with the storage full played the saved sound');
    if (JSON.stringify(await stored(page, PROGRESS)) !== JSON.stringify(before)) fail('a save with the storage full changed the stored progress');
    await shot(page, 'web_storage_full');
    await emptyFiller(page);
    // Retried every half second: it lands by itself, and the notice says so.
    await until(page, 'the save landing once there is room', (st) => savedSounds(st) === was + 1);
    await expectShown(page, 'seikou', 'the save landing once there is room');
    const progress = await stored(page, PROGRESS);
    if (progress?.flag157 !== 1 || progress?.flag158 !== 1) fail(`the save that landed holds ${JSON.stringify(progress)}`);
    await shot(page, 'web_storage_full_then_saved');
    await context.close();
    return held;
}

// Tab A plays and saves; tab B, opened beside it, is told at the title and in
// its menu that the game is open elsewhere; its save changes nothing until it
// takes over, when it lands and A is told in turn.
async function twoTabs(browser, url) {
    const { context, page: a } = await freshRoom(browser, url);
    await walkFirstSteps(a);  // so that its save differs from a new game's
    await openMenuAndSave(a);
    await expectShown(a, 'seikou', 'tab A saving');
    const savedByA = await stored(a, PROGRESS);
    if (savedByA?.flag114 !== 1) fail(`tab A saved ${JSON.stringify(savedByA)}`);

    const b = await context.newPage();
    const drawn = firstFrame(b);
    await b.goto(url);
    await drawn;
    await until(b, 'tab B at the title', (st) => st.scene === 'title', 15);
    await expectShown(b, 'ElsewhereNotice', 'tab B at the title');
    if (shots) await sleep(2500);  // the loading cover goes
    await shot(b, 'web_two_tabs_title');
    await touch(b, 'NewGameButton');
    await until(b, 'tab B in the room', (st) => st.scene === 'room1' && st.view === 1);
    await touch(b, 'storywindowCloseButton');
    await touch(b, 'HowtoCloseButton');
    await sleep(1000);
    await openMenuAndSave(b);
    await expectShown(b, 'SaveElsewhereNotice', 'tab B saving while A has the store');
    if (JSON.stringify(await stored(b, PROGRESS)) !== JSON.stringify(savedByA)) fail("tab B's save reached the store over A's");
    await shot(b, 'web_two_tabs_second_saves');

    await touch(b, 'SaveTakeOverButton');
    await expectShown(b, 'seikou', 'tab B taking over');
    await a.bringToFront();
    await touch(a, 'MenuSaveButton');
    await expectShown(a, 'SaveElsewhereNotice', 'tab A saving after B took over');
    await shot(a, 'web_two_tabs_first_after_take_over');
    await context.close();
}

// A value of another program's in the progress entry, then an entry that is not JSON.
async function damaged(browser, url) {
    const context = await browser.newContext(PHONE);
    await context.addInitScript(([progress, consent]) => {
        if (sessionStorage.getItem('seeded')) return;
        sessionStorage.setItem('seeded', '1');
        localStorage.setItem(progress, JSON.stringify({ flag001: 'yes', flag157: 1, flag158: 1, flag005: 1.5 }));
        localStorage.setItem(consent, JSON.stringify({ gd000: 1 }));
    }, [PROGRESS, CONSENT]);
    const page = await context.newPage();
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    const drawn = firstFrame(page);
    await page.goto(url);
    await drawn;
    await until(page, 'the title, the consent answer kept', (st) => st.scene === 'title', 15);
    if (await shown(page, 'SetAsideNotice')) fail('one foreign value set the whole save aside');
    if (!lines.some((l) => l.includes('2 stored values') && l.includes('read as missing'))) fail(`no line said so: ${lines.join(' | ')}`);
    if (shots) await sleep(2500);
    await shot(page, 'web_foreign_value_title');
    await touch(page, 'ContinueButton');
    const continued = await until(page, 'the room continued', (st) => st.scene === 'room1');
    if (JSON.stringify(continued.flags) !== '[157,158]') fail(`continued with ${JSON.stringify(continued.flags)}`);

    await page.evaluate((k) => localStorage.setItem(k, '{broken'), PROGRESS);
    await page.reload();
    await until(page, 'the title after the entry broke', (st) => st.scene === 'title' && !st.fading, 15);
    await expectShown(page, 'SetAsideNotice', 'an entry that cannot be read');
    const aside = await page.evaluate((k) => localStorage.getItem(k), `${PROGRESS}.unreadable`);
    if (aside !== '{broken') fail(`kept aside: ${aside}`);
    if (shots) await sleep(2500);
    await shot(page, 'web_damaged_entry_title');
    await context.close();
}

async function main() {
    const port = await freePort();
    const server = await serve(port, site);
    const browser = await launch();
    try {
        const url = `http://localhost:${port}/`;
        const held = await storageFull(browser, url);
        await twoTabs(browser, url);
        await damaged(browser, url);
        console.log(`storage_test: with the storage full (${held} characters) the save said why and landed once there ` +
                    'was room; a second tab was told the game is open elsewhere, saved nothing over the first, and took ' +
                    'over; a foreign value read as missing and an unreadable entry was kept aside and told on the title');
    } finally {
        await browser.close();
        server.kill();
    }
}

main().catch((e) => { console.error(`storage_test: ${e.message}`); process.exit(1); });
