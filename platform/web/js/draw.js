// Draws one frame's draw list, as the module wrote it into its memory, on the
// page's one canvas. Where each word of an item lies, and what its kinds,
// flags and alignments are, the module tells once as it starts
// (platform/web/page_item.h): nothing of it is written here.
import { wrapLines } from './text.js';

const FONTS = 'oneroom-sans, oneroom-jp, oneroom-ko, sans-serif';
const LINE_SKIP = 1.164;  // the main font's line height, as SDL_ttf sets it
const TINTS_PER_PICTURE = 4;  // a pressed shade, a dimmed one, a fade's steps: the oldest goes first

const utf8 = new TextDecoder();

function css(r, g, b, a) {
    return `rgba(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)},${a})`;
}

function rgb(packed) {
    return `rgb(${packed >>> 16 & 255},${packed >>> 8 & 255},${packed & 255})`;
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
        this.layout = null;  // the module's item layout, before its first frame
    }

    setLayout(layout) {
        this.layout = layout;
    }

    draw(heap, ptr, count, cx, cy, cw, ch) {
        const started = performance.now();
        this.lastPending = 0;
        this.lastTextsWaiting = 0;
        const { words: itemWords, at, kind: Kind, flag } = this.layout;
        const u32 = new Uint32Array(heap.buffer, ptr, count * itemWords);
        const f32 = new Float32Array(heap.buffer, ptr, count * itemWords);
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
            const o = i * itemWords;
            const head = u32[o + at.head], kind = head & 255, flags = (head >> 8) & 255, align = (head >> 16) & 255;
            const x = f32[o + at.x], y = f32[o + at.y], w = f32[o + at.w], h = f32[o + at.h];
            const r = f32[o + at.r], g = f32[o + at.g], b = f32[o + at.b], a = f32[o + at.a];
            if (kind === Kind.Gui) {
                // The GUI pass draws in screen pixels, over the bars too.
                if (inCanvas) { if (clipped) ctx.restore(); ctx.restore(); ctx.save(); clipped = false; inCanvas = false; }
                this.guiTexture(heap, u32[o + at.texture], u32[o + at.texturePixels], u32[o + at.textureSize], x, y, w, h, r, g, b, a);
                continue;
            }
            if (!inCanvas) {
                ctx.beginPath();
                ctx.rect(cx, cy, cw, ch);
                ctx.clip();
                inCanvas = true;
            }
            const text = u32[o + at.text], textBytes = u32[o + at.textBytes];
            switch (kind) {
            case Kind.Picture:
                this.picture(utf8.decode(heap.subarray(text, text + textBytes)), x, y, w, h, r, g, b, a,
                             f32[o + at.rotation], u32[o + at.standIn]);
                break;
            case Kind.Text: {
                if (a <= 0 || textBytes === 0) break;
                const words = utf8.decode(heap.subarray(text, text + textBytes));
                if (this.fonts.readyFor(words)) this.text(words, f32[o + at.size], x, y, w, h, align, (flags & flag.wrap) !== 0, css(r, g, b, a));
                else this.lastTextsWaiting++;
                break;
            }
            case Kind.Fill:
                ctx.fillStyle = css(r, g, b, a);
                ctx.fillRect(x, y, w, h);
                break;
            case Kind.Outline: {
                const lw = Math.max(1, f32[o + at.size]);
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
                if (flags & flag.pointsUp) { ctx.moveTo(x, y + h); ctx.lineTo(x + w, y + h); ctx.lineTo(x + w / 2, y); }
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

    picture(name, x, y, w, h, r, g, b, a, rotation, standIn) {
        if (w <= 0 || h <= 0) return;
        const ctx = this.ctx;
        const bitmap = this.pictures.get(name, w, h);
        if (!bitmap) {
            // Still on its way: nothing yet. Not there at all: a patch in the stand-in's colour, as on desktop.
            if (!this.pictures.missing(name)) { this.lastPending++; return; }
            ctx.globalAlpha = a;
            ctx.fillStyle = rgb(standIn);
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
        const ctx = this.ctx, px = Math.round(size), Align = this.layout.align;
        if (px < 3) return;
        ctx.font = `${px}px ${FONTS}`;
        const lines = wrapLines(ctx, words, px, wrap && w >= 1 ? w : 0);
        const skip = Math.round(px * LINE_SKIP), total = lines.length * skip;
        let top = total > h ? y : y + (h - total) / 2;  // a text taller than its box starts at the top
        ctx.fillStyle = colour;
        ctx.textBaseline = 'middle';
        ctx.textAlign = align === Align.Left ? 'left' : align === Align.Right ? 'right' : 'center';
        const at = align === Align.Left ? x : align === Align.Right ? x + w : x + w / 2;
        for (const line of lines) {
            ctx.fillText(line, Math.round(at), Math.round(top + skip / 2));
            top += skip;
        }
    }

    guiTexture(heap, id, rgb, size, x, y, w, h, r, g, b, a) {
        if (!id) return;
        let t = this.gui.get(id);
        if (!t) {
            const tw = size & 0xffff, th = size >>> 16;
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
