// WebKit (WebKitGTK's MiniBrowser) driven through its own WebDriver,
// WebKitWebDriver, on an X display of its own (Xvfb), behind the few calls
// the site's tests make of a page: evaluate, a tap, reload, close. Its
// pointer actions of type touch arrive in the page as mouse pointer events.
import { spawn } from 'node:child_process';
import { freePort, sleep } from './page_touch.mjs';

const MINIBROWSER = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const DRIVER = process.env.WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';

// An Xvfb display that picks its own free number.
async function display() {
    const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '720x1280x24', '-nolisten', 'tcp'],
                    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    const number = await new Promise((resolve, reject) => {
        x.stdio[3].once('data', (d) => resolve(String(d).trim()));
        x.once('exit', (code) => reject(new Error(`Xvfb stopped (${code})`)));
    });
    return { x, name: `:${number}` };
}

class WebDriverPage {
    constructor(base, session) {
        this.base = base;
        this.session = session;
        this.touchscreen = { tap: (x, y) => this.tap(x, y) };
    }

    async call(method, path, body) {
        const r = await fetch(`${this.base}/session/${this.session}${path}`, {
            method, headers: { 'content-type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await r.json();
        if (!r.ok) throw new Error(`webdriver ${path}: ${answer.value?.message ?? r.status}`);
        return answer.value;
    }

    // As Playwright's page.evaluate(fn, arg): fn runs in the page, its answer comes back as JSON.
    evaluate(fn, arg) {
        return this.call('POST', '/execute/async', {
            script: `const done = arguments[arguments.length - 1];
                     Promise.resolve((${fn})(arguments[0])).then(done, (e) => done({ __error: String(e) }));`,
            args: [arg ?? null],
        }).then((v) => { if (v?.__error) throw new Error(v.__error); return v; });
    }

    goto(url) { return this.call('POST', '/url', { url }); }
    reload() { return this.call('POST', '/refresh', {}); }

    async tap(x, y) {
        await this.call('POST', '/actions', { actions: [{
            type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' },
            actions: [{ type: 'pointerMove', duration: 0, x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                      { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 60 }, { type: 'pointerUp', button: 0 }],
        }] });
        await this.call('DELETE', '/actions');
    }
}

// A phone-sized MiniBrowser window; close() ends the browser, its driver and its display.
export async function launchWebKit(viewport) {
    const screen = await display();
    const port = await freePort();
    const driver = spawn(DRIVER, [`--port=${port}`], { stdio: 'ignore', env: { ...process.env, DISPLAY: screen.name } });
    const base = `http://127.0.0.1:${port}`;
    const stop = () => { driver.kill(); screen.x.kill(); };
    try {
        let session = null;
        for (let i = 0; i < 100 && !session; i++) {
            try {
                const r = await fetch(`${base}/session`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({
                    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } },
                }) });
                const answer = await r.json();
                if (!r.ok) throw new Error(answer.value?.message ?? String(r.status));
                session = answer.value.sessionId;
            } catch (e) {
                if (i === 99) throw e;
                await sleep(100);
            }
        }
        const page = new WebDriverPage(base, session);
        // The window's outer size is asked; the page's own is what counts, so the difference is added back.
        await page.call('POST', '/window/rect', { width: viewport.width, height: viewport.height });
        const inner = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
        await page.call('POST', '/window/rect', { width: 2 * viewport.width - inner[0], height: 2 * viewport.height - inner[1] });
        page.close = async () => {
            await fetch(`${base}/session/${session}`, { method: 'DELETE' }).catch(() => {});
            stop();
        };
        return page;
    } catch (e) {
        stop();
        throw e;
    }
}
