// Draws one frame's draw list, as the module wrote it into its memory
// (web_platform.cpp: 16 words an item), on the page's one canvas.
import { wrapLines } from './text.js';

const WORDS = 16;
const Kind = { Picture: 0, Text: 1, Fill: 2, Outline: 3, Disc: 4, Triangle: 5, Clip: 6, Unclip: 7, Gui: 8, Area: 9 };
const WRAP = 2, WHITE_IMAGE = 4, ICON = 8, POINTS_UP = 32;
const FONTS = 'oneroom-sans, oneroom-jp, oneroom-ko, sans-serif';
const LINE_SKIP = 1.164;
const TINTS_PER_PICTURE = 4;  // a pressed shade, a dimmed one, a fade's steps: the oldest goes first  // the main font's line height, as SDL_ttf sets it

const utf8 = new TextDecoder();

function css(r, g, b, a) {
    return `rgba(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)},${a})`;
}

// A steady colour for a name, so one missing picture always looks the same (as on desktop).
function colourOf(name, shade = 1) {
    let h = 2166136261;
    for (const ch of new TextEncoder().encode(name)) h = Math.imul(h ^ ch, 16777619) >>> 0;
    return shade < 1 ? `hsl(${h % 360},38%,${62 * shade}%)` : `hsl(${h % 360},38%,62%)`;
}

export class Drawer {
    constructor(canvas, pictures, fonts) {
        this.canvas = canvas;
        this.ctx = canvas.getContext('2d', { alpha: false });
        this.pictures = pictures;
        this.fonts = fonts;
        this.gui = new Map();  // GUI pass textures by id, uploaded once
        this.tints = new WeakMap();  // picture → its tinted copies by size and colour, gone with the picture
        this.lastMs = 0;
        this.draws = 0;
        this.lastPending = 0;  // pictures the last frame lacked, still on their way
        this.lastTextsWaiting = 0;  // texts the last frame left out until their fonts are in
    }

    draw(heap, ptr, count, cx, cy, cw, ch) {
        const started = performance.now();
        this.lastPending = 0;
        this.lastTextsWaiting = 0;
        const u32 = new Uint32Array(heap.buffer, ptr, count * WORDS);
        const f32 = new Float32Array(heap.buffer, ptr, count * WORDS);
        const ctx = this.ctx;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.globalAlpha = 1;
        ctx.fillStyle = '#000';
        ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
        ctx.save();
        ctx.beginPath();
        ctx.rect(cx, cy, cw, ch);
        ctx.clip();  // the scene stays inside the canvas; the bars stay black
        let clipped = false, inCanvas = true;
        for (let i = 0; i < count; i++) {
            const o = i * WORDS;
            const head = u32[o], kind = head & 255, flags = (head >> 8) & 255, align = (head >> 16) & 255;
            const x = f32[o + 1], y = f32[o + 2], w = f32[o + 3], h = f32[o + 4];
            const r = f32[o + 5], g = f32[o + 6], b = f32[o + 7], a = f32[o + 8];
            if (kind === Kind.Gui) {
                // The GUI pass draws in screen pixels, over the bars too.
                if (inCanvas) { if (clipped) ctx.restore(); ctx.restore(); ctx.save(); clipped = false; inCanvas = false; }
                this.guiTexture(heap, u32, o, x, y, w, h, r, g, b, a);
                continue;
            }
            if (!inCanvas) {
                ctx.beginPath();
                ctx.rect(cx, cy, cw, ch);
                ctx.clip();
                inCanvas = true;
            }
            switch (kind) {
            case Kind.Picture:
                this.picture(utf8.decode(heap.subarray(u32[o + 11], u32[o + 11] + u32[o + 12])), flags,
                             x, y, w, h, r, g, b, a, f32[o + 9], f32[o + 10]);
                break;
            case Kind.Text: {
                if (a <= 0 || u32[o + 12] === 0) break;
                const words = utf8.decode(heap.subarray(u32[o + 11], u32[o + 11] + u32[o + 12]));
                if (this.fonts.readyFor(words)) this.text(words, f32[o + 10], x, y, w, h, align, (flags & WRAP) !== 0, css(r, g, b, a));
                else this.lastTextsWaiting++;
                break;
            }
            case Kind.Fill:
                ctx.fillStyle = css(r, g, b, a);
                ctx.fillRect(x, y, w, h);
                break;
            case Kind.Outline: {
                const lw = Math.max(1, f32[o + 10]);
                ctx.strokeStyle = css(r, g, b, a);
                ctx.lineWidth = lw;
                ctx.strokeRect(x + lw / 2, y + lw / 2, w - lw, h - lw);
                break;
            }
            case Kind.Disc:
                ctx.fillStyle = css(r, g, b, a);
                ctx.beginPath();
                ctx.arc(x + w / 2, y + h / 2, w / 2, 0, 2 * Math.PI);
                ctx.fill();
                break;
            case Kind.Triangle:
                ctx.fillStyle = css(r, g, b, a);
                ctx.beginPath();
                if (flags & POINTS_UP) { ctx.moveTo(x, y + h); ctx.lineTo(x + w, y + h); ctx.lineTo(x + w / 2, y); }
                else { ctx.moveTo(x, y); ctx.lineTo(x + w, y); ctx.lineTo(x + w / 2, y + h); }
                ctx.fill();
                break;
            case Kind.Clip:
                if (clipped) ctx.restore();
                ctx.save();
                ctx.beginPath();
                ctx.rect(Math.floor(x), Math.floor(y), Math.ceil(w), Math.ceil(h));
                ctx.clip();
                clipped = true;
                break;
            case Kind.Unclip:
                if (clipped) ctx.restore();
                clipped = false;
                break;
            }
        }
        if (clipped) ctx.restore();
        ctx.restore();
        this.pictures.endFrame();
        this.lastMs = performance.now() - started;
        this.draws++;
    }

    picture(name, flags, x, y, w, h, r, g, b, a, rotation, shade) {
        if (w <= 0 || h <= 0) return;
        const ctx = this.ctx;
        const bitmap = this.pictures.get(name, w, h);
        if (!bitmap) {
            // Still on its way: nothing yet. Not there at all: a stand-in as on desktop, an icon in its
            // name's colour, a picture whose own colour is white in that colour shaded as pressed.
            if (!this.pictures.missing(name)) { this.lastPending++; return; }
            ctx.globalAlpha = a;
            ctx.fillStyle = flags & ICON ? colourOf(name) : flags & WHITE_IMAGE ? colourOf(name, shade) : css(r, g, b, 1);
            ctx.fillRect(x, y, w, h);
            ctx.globalAlpha = 1;
            return;
        }
        const tinted = r < 0.999 || g < 0.999 || b < 0.999;
        const source = tinted ? this.tinted(bitmap, w, h, r, g, b) : bitmap;
        ctx.globalAlpha = a;
        if (rotation) {
            ctx.save();
            ctx.translate(x + w / 2, y + h / 2);
            ctx.rotate(-rotation * Math.PI / 180);
            ctx.drawImage(source, 0, 0, source.width, source.height, -w / 2, -h / 2, w, h);
            ctx.restore();
        } else {
            ctx.drawImage(source, 0, 0, source.width, source.height, x, y, w, h);
        }
        ctx.globalAlpha = 1;
    }

    // The picture multiplied by a colour, its own alpha kept: what a tint is on desktop. Made once
    // for each picture, size and colour and kept, so a frame that shows it again only copies it.
    tinted(bitmap, w, h, r, g, b) {
        const tw = Math.max(1, Math.round(w)), th = Math.max(1, Math.round(h));
        let byColour = this.tints.get(bitmap);
        if (!byColour) { byColour = new Map(); this.tints.set(bitmap, byColour); }
        const key = `${tw}x${th}:${r},${g},${b}`;
        let t = byColour.get(key);
        if (t) return t;
        // A colour that changes every frame (a fade) reuses the oldest copy's canvas rather than making one a frame.
        if (byColour.size >= TINTS_PER_PICTURE) {
            const oldest = byColour.keys().next().value;
            t = byColour.get(oldest);
            byColour.delete(oldest);
        } else {
            t = document.createElement('canvas');
        }
        if (t.width !== tw || t.height !== th) { t.width = tw; t.height = th; }
        byColour.set(key, t);
        const c = t.getContext('2d');
        c.globalCompositeOperation = 'copy';
        c.drawImage(bitmap, 0, 0, tw, th);
        c.globalCompositeOperation = 'multiply';
        c.fillStyle = css(r, g, b, 1);
        c.fillRect(0, 0, tw, th);
        c.globalCompositeOperation = 'destination-in';
        c.drawImage(bitmap, 0, 0, tw, th);
        c.globalCompositeOperation = 'source-over';
        return t;
    }

    text(words, size, x, y, w, h, align, wrap, colour) {
        const ctx = this.ctx, px = Math.round(size);
        if (px < 3) return;
        ctx.font = `${px}px ${FONTS}`;
        const lines = wrapLines(ctx, words, px, wrap && w >= 1 ? w : 0);
        const skip = Math.round(px * LINE_SKIP), total = lines.length * skip;
        let top = total > h ? y : y + (h - total) / 2;  // a text taller than its box starts at the top
        ctx.fillStyle = colour;
        ctx.textBaseline = 'middle';
        ctx.textAlign = align === 0 ? 'left' : align === 2 ? 'right' : 'center';
        const at = align === 0 ? x : align === 2 ? x + w : x + w / 2;
        for (const line of lines) {
            ctx.fillText(line, Math.round(at), Math.round(top + skip / 2));
            top += skip;
        }
    }

    guiTexture(heap, u32, o, x, y, w, h, r, g, b, a) {
        const id = u32[o + 13];
        if (!id) return;
        let t = this.gui.get(id);
        if (!t) {
            const tw = u32[o + 15] & 0xffff, th = u32[o + 15] >>> 16, rgb = u32[o + 14];
            if (!tw || !th) return;
            t = document.createElement('canvas');
            t.width = tw; t.height = th;
            const image = t.getContext('2d').createImageData(tw, th);
            for (let p = 0, q = rgb; p < tw * th * 4; p += 4, q += 3) {
                image.data[p] = heap[q]; image.data[p + 1] = heap[q + 1]; image.data[p + 2] = heap[q + 2]; image.data[p + 3] = 255;
            }
            t.getContext('2d').putImageData(image, 0, 0);
            if (this.gui.size > 16) this.gui.clear();
            this.gui.set(id, t);
        }
        const source = r < 0.999 || g < 0.999 || b < 0.999 ? this.tinted(t, w, h, r, g, b) : t;
        this.ctx.globalAlpha = a;
        this.ctx.drawImage(source, x, y, w, h);
        this.ctx.globalAlpha = 1;
    }
}
