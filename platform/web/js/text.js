// Lines of a text as the desktop sets them (platform/sdl/text_layout.cpp):
// pieces are words, runs of spaces and line feeds; a line wraps before the
// word that would cross the width, dropping the spaces at the break; Japanese
// breaks after its stops and where kana meet the next word's kanji or
// katakana, closing marks stay with the character before them, a word wider
// than the line (or one that would leave it under half full) breaks
// between its characters, and lines are set a little narrower while that
// leaves one character alone on a line.
const cache = new Map();  // wrapping measures every piece; a frame like the last one measures nothing
const CACHE_MOST = 512;

const breaksAnywhere = (c) => (c >= 0x3000 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x4dbf) ||
    (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef);
const MAY_NOT_START_LINE = new Set([...'、。，．」』）！？ーっッゃゅょ…', '.', ',', '!', '?', ')', ':', ';']);
const BREAK_AFTER = new Set([...'、。，．！？」』）']);
const isHiragana = (c) => c >= 0x3041 && c <= 0x309f;
const POLITE = new Set(['お', 'ご']);  // begin a word: no break after them
const breaksBetween = (before, ch) => BREAK_AFTER.has(before) ||
    (before !== '' && !POLITE.has(before) && isHiragana(before.codePointAt(0)) && !isHiragana(ch.codePointAt(0)));
const WORD = 0, SPACE = 1, NEWLINE = 2;

function pieces(text) {
    const out = [];
    let lastAnywhere = false, before = '';
    for (const ch of text) {
        const kind = ch === '\n' ? NEWLINE : ch === ' ' || ch === '\t' ? SPACE : WORD;
        const anywhere = kind === WORD && breaksAnywhere(ch.codePointAt(0));
        const last = out[out.length - 1];
        const joins = last && last.kind === kind && kind !== NEWLINE &&
            (kind === SPACE || MAY_NOT_START_LINE.has(ch) || (!anywhere && !lastAnywhere) || !breaksBetween(before, ch));
        if (joins) last.text += ch;
        else out.push({ kind, text: ch });
        lastAnywhere = anywhere;
        before = ch;
    }
    return out;
}

// Lines holding one character and nothing but its marks.
const alone = (lines) => lines.slice(1).filter((l) => [...l].filter((ch) => ch !== ' ' && !MAY_NOT_START_LINE.has(ch)).length === 1).length;

export function wrapLines(ctx, text, px, width) {
    const key = `${px}|${width}|${text}`;
    let lines = cache.get(key);
    if (lines) return lines;
    lines = wrapAt(ctx, text, width);
    let fewest = width > 0 ? alone(lines) : 0;
    for (let narrower = 1; fewest > 0 && narrower <= 6; ++narrower) {
        const again = wrapAt(ctx, text, Math.floor(width * (100 - 6 * narrower) / 100));
        const n = alone(again);
        if (n < fewest) { fewest = n; lines = again; }
    }
    if (cache.size >= CACHE_MOST) cache.clear();
    cache.set(key, lines);
    return lines;
}

function wrapAt(ctx, text, width) {
    const lines = [];
    const measure = (s) => ctx.measureText(s).width;
    let line = null, x = 0, wrapped = false, space = null;
    const finish = () => { lines.push(line); line = null; x = 0; space = null; };
    for (const p of pieces(text)) {
        if (p.kind === NEWLINE) {
            if (line === null) line = '';
            finish();
            wrapped = false;
            continue;
        }
        if (p.kind === SPACE) {
            if (!(line === null && wrapped)) space = p;  // a wrapped line starts at its word
            continue;
        }
        const w = measure(p.text);
        let gap = space ? measure(space.text) : 0;
        // a long Japanese word that would leave the line under half full fills it instead
        const fills = !space && breaksAnywhere(p.text.codePointAt(0)) && x < width / 2;
        if (line !== null && width > 0 && x + gap + w > width && !fills) {
            finish();
            wrapped = true;
            gap = 0;
        }
        line = (line ?? '') + (space ? space.text : '');
        x += gap;
        space = null;
        if (width > 0 && x + w > width) {
            // each character with the closing marks after it
            const units = [];
            for (const ch of p.text) {
                if (units.length && MAY_NOT_START_LINE.has(ch)) units[units.length - 1] += ch;
                else units.push(ch);
            }
            for (const u of units) {
                const cw = measure(u);
                if (x > 0 && x + cw > width) { finish(); wrapped = true; line = ''; }
                line += u;
                x += cw;
            }
            continue;
        }
        line += p.text;
        x += w;
    }
    if (line !== null) finish();
    return lines;
}
