// Lines of a text as desktop sets them: paragraphs at newlines, wrapped at
// spaces to a width, and Japanese and Korean broken between any two characters.
const cache = new Map();  // wrapping measures every glyph; a frame like the last one measures nothing
const CACHE_MOST = 512;

const breaksAnywhere = (c) => c >= 0x3000;

export function wrapLines(ctx, text, px, width) {
    const key = `${px}|${width}|${text}`;
    let lines = cache.get(key);
    if (lines) return lines;
    lines = [];
    for (const paragraph of text.split('\n')) {
        if (!width) { lines.push(paragraph); continue; }
        let line = '', lastBreak = -1;
        for (const ch of paragraph) {
            const next = line + ch;
            if (line && ctx.measureText(next).width > width && ch !== ' ') {
                if (breaksAnywhere(ch.codePointAt(0)) || lastBreak < 0) {
                    lines.push(line);
                    line = ch;
                } else {
                    lines.push(line.slice(0, lastBreak));
                    line = line.slice(lastBreak + 1) + ch;
                }
                lastBreak = -1;
                continue;
            }
            if (ch === ' ') lastBreak = line.length;
            else if (breaksAnywhere(ch.codePointAt(0))) lastBreak = -1;
            line = next;
        }
        lines.push(line);
    }
    if (cache.size >= CACHE_MOST) cache.clear();
    cache.set(key, lines);
    return lines;
}
