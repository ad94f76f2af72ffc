// The site's server (platform/web/site/serve.py) as a browser meets it: the
// compressed copy it accepts, the file's own type, a long cache only for
// content-hashed names, and no compressed copy asked for by name.
// node --test tests/web/
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { gzipSync, brotliCompressSync } from 'node:zlib';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

const CASES = [
    // [what, path, Accept-Encoding, status, Content-Encoding, Cache-Control, body]
    ['brotli when taken', '/js/main.0123456789ab.js', 'gzip, deflate, br', 200, 'br', 'public, max-age=31536000, immutable', 'main'],
    ['gzip when brotli is not', '/js/main.0123456789ab.js', 'gzip', 200, 'gzip', 'public, max-age=31536000, immutable', 'main'],
    ['brotli refused by q=0', '/js/main.0123456789ab.js', 'br;q=0, gzip', 200, 'gzip', 'public, max-age=31536000, immutable', 'main'],
    ['the file itself when neither is', '/js/main.0123456789ab.js', '', 200, null, 'public, max-age=31536000, immutable', 'main'],
    ['the entry page is asked for anew', '/', 'br', 200, 'br', 'no-cache', 'page'],
    ['a file without a hash too', '/art/logo.webp', 'br', 200, null, 'no-cache', 'picture'],
    ['no compressed copy by its own name', '/js/main.0123456789ab.js.br', 'br', 404, null, null, null],
    ['nothing outside the site', '/%2e%2e/secret.txt', '', 404, null, null, null],
];

test('the site server', async (t) => {
    const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'serve-test-'));
    const site = path.join(tmp, 'site');
    const put = (rel, text, compressed) => {
        fs.mkdirSync(path.dirname(path.join(site, rel)), { recursive: true });
        fs.writeFileSync(path.join(site, rel), text);
        if (compressed) {
            fs.writeFileSync(path.join(site, `${rel}.br`), brotliCompressSync(text));
            fs.writeFileSync(path.join(site, `${rel}.gz`), gzipSync(text));
        }
    };
    put('index.html', 'page', true);
    put('js/main.0123456789ab.js', 'main', true);
    put('art/logo.webp', 'picture', false);
    fs.writeFileSync(path.join(tmp, 'secret.txt'), 'secret');
    const server = spawn('/usr/bin/python3', [path.join(root, 'platform/web/site/serve.py'), '0', site]);
    try {
        const port = await new Promise((resolve, reject) => {
            server.stdout.on('data', (d) => { const m = String(d).match(/localhost:(\d+)/); if (m) resolve(Number(m[1])); });
            server.once('exit', (code) => reject(new Error(`serve.py stopped (${code})`)));
        });
        for (const [what, at, accept, status, encoding, cache, body] of CASES) {
            await t.test(what, async () => {
                // Node's fetch would decode for us; a raw request shows what the server sent.
                const r = await fetch(`http://127.0.0.1:${port}${at}`, { headers: { 'accept-encoding': accept } });
                assert.equal(r.status, status);
                if (status !== 200) return;
                assert.equal(r.headers.get('content-encoding'), encoding);
                assert.equal(r.headers.get('cache-control'), cache);
                assert.equal(r.headers.get('vary'), 'Accept-Encoding');
                assert.equal(await r.text(), body);  // fetch undoes the coding: the same bytes as the file
                if (at.endsWith('.js')) assert.equal(r.headers.get('content-type'), 'text/javascript');
            });
        }
        await t.test('unchanged since the browser\'s copy: 304', async () => {
            const first = await fetch(`http://127.0.0.1:${port}/`);
            const again = await fetch(`http://127.0.0.1:${port}/`, { headers: { 'if-modified-since': first.headers.get('last-modified') } });
            assert.equal(again.status, 304);
        });
    } finally {
        server.kill();
        fs.rmSync(tmp, { recursive: true, force: true });
    }
});
