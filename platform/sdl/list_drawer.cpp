/*
 * Turns a draw list into SDL calls. draw() fits the canvas into the window, hands pictures that
 * are not ready to the decoding workers, then walks the items in list order, converting canvas
 * rectangles to pixels and calling the helper for each kind; GUI items skip the conversion.
 * Pictures and texts come as textures from two caches, shapes are drawn directly. The helpers read
 * box_ and canvasClip_, which draw() sets first, so they rely on being called from it. endFrame()
 * follows each frame, because the age of cached textures is counted there.
 */
#include "platform/sdl/list_drawer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/stand_in.h"

namespace platform {

using engine::Color;
using engine::DrawItem;
using engine::Rect;
using engine::Vec2;
using Kind = DrawItem::Kind;

namespace {

constexpr const char* kMainFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Japanese from Droid Sans Fallback; Debian's build of it has no Hangul, so Korean comes from Nanum Gothic.
const std::vector<std::string> kFallbackFonts = {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                                 "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"};

// A stand-in's label is a text of the picture's object, apart from the ones the list names.
constexpr uint32_t kPlaceholderLabelPart = 1;
// Both the age a GUI texture may reach unused and the interval between sweeps in endFrame().
constexpr uint64_t kGuiTextureKeep = 600;  // frames

// Clamped first, so a colour out of range cannot wrap round in eight bits; 0.5 gives 127.5, which
// rounds to 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_FRect sdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

SDL_Color sdlColour(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

int whole(float v) { return static_cast<int>(std::lround(v)); }

Color shaded(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

// The weights add up to 1, so white gives 1; green counts most and blue least.
float luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

}  // namespace

ListDrawer::ListDrawer(SDL_Renderer* renderer, const std::string& assetRoot, PictureDecoder& decoder)
    : renderer_(renderer), pictures_(renderer, assetRoot, decoder), texts_(renderer, kMainFont, kFallbackFonts) {
    // disc() fills 24 segments of three corners, 72 vertices, so the buffer need not grow.
    vertices_.reserve(72);
}

ListDrawer::~ListDrawer() {
    // SDL frees a renderer's textures along with it, so the drawer has to be destroyed before the
    // renderer.
    for (auto& [id, t] : guiTextures_) SDL_DestroyTexture(t.texture);
}

void ListDrawer::draw(const engine::DrawList& list) {
    if (list.pixels.x != pixels_.x || list.pixels.y != pixels_.y) {
        // The cache keeps the largest size asked for each picture. Without forgetting those sizes
        // here, a window made smaller would go on asking for the old, larger pictures.
        pictures_.resized();
        pictures_.fitBudget(whole(list.pixels.x), whole(list.pixels.y));
    }
    pixels_ = list.pixels;
    box_ = engine::Letterbox::fit(pixels_.x, pixels_.y);
    counts_ = {};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);

    // The scene stays inside the canvas; the bars stay black.
    Rect canvas = box_.canvasPixels();
    canvasClip_ = {whole(canvas.x), whole(canvas.y), whole(canvas.w), whole(canvas.h)};
    SDL_RenderSetClipRect(renderer_, &canvasClip_);
    // The frame's pictures that are not ready go to the workers, before
    // anything asked for ahead; all but the first, which this thread makes as
    // it draws it rather than wait for a hand-over.
    bool first = true;
    for (const DrawItem& d : list.items) {
        if (d.kind != Kind::Picture) continue;
        const Rect px = box_.toPixels(d.rect);
        if (px.w <= 0 || px.h <= 0) continue;
        // exchange() gives true just once: of pictures A, B and C, A is passed over and left to
        // get() below, while B and C are already with the workers.
        if (!std::exchange(first, false)) {
            name_.assign(d.text);
            pictures_.need(name_, whole(px.w), whole(px.h));
        }
    }
    // Tracks which clip is set, so that it changes only between canvas and GUI items. Coming back
    // from the GUI sets the whole canvas, not a narrower clip from an earlier Clip item.
    bool inCanvas = true;
    for (const DrawItem& d : list.items) {
        if (d.kind == Kind::Gui) {
            // The GUI pass draws in screen pixels, over the bars too.
            if (inCanvas) SDL_RenderSetClipRect(renderer_, nullptr);
            inCanvas = false;
            gui(d);
            continue;
        }
        if (!inCanvas) SDL_RenderSetClipRect(renderer_, &canvasClip_);
        inCanvas = true;
        const Rect px = box_.toPixels(d.rect);
        switch (d.kind) {
        case Kind::Picture: picture(d, px); break;
        case Kind::Text: text(d, px); break;
        case Kind::Fill:
            if (d.has(DrawItem::kPanel)) ++counts_.panels;
            fill(px, d.color);
            break;
        case Kind::Outline: outline(px, d.color, d.size * box_.scale); break;
        case Kind::Disc: disc(px.centre(), px.w / 2, d.color); break;
        case Kind::Triangle:
            // y grows downwards: pointing up, the base lies on the bottom edge and the tip in the
            // middle of the top one.
            if (d.has(DrawItem::kPointsUp)) {
                triangle({px.x, px.y + px.h}, {px.x + px.w, px.y + px.h}, {px.x + px.w / 2, px.y}, d.color);
            } else {
                triangle({px.x, px.y}, {px.x + px.w, px.y}, {px.x + px.w / 2, px.y + px.h}, d.color);
            }
            break;
        // Clips do not nest: each one replaces the last, and Unclip goes straight back to the
        // whole canvas.
        case Kind::Clip: clipTo(px); break;
        case Kind::Unclip: SDL_RenderSetClipRect(renderer_, &canvasClip_); break;
        case Kind::Gui:
        case Kind::Area: break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void ListDrawer::prepare(const std::vector<engine::PictureRequest>& pictures, Vec2 pixels) {
    // The sizes are scaled and rounded as for drawing, so that the cache finds what was made ahead
    // within its tolerance of a pixel. The scale comes from the argument, not box_, so this does
    // not depend on an earlier draw().
    const float scale = engine::canvasScale(pixels);
    for (const engine::PictureRequest& p : pictures)
        pictures_.prepare(std::string(p.picture), whole(p.size.x * scale), whole(p.size.y * scale));
}

void ListDrawer::endFrame() {
    pictures_.endFrame();
    texts_.endFrame();
    // Swept every 600 frames, so a texture goes 601 to 1200 frames after its last use: last used
    // in frame 599 it goes at 1200 (age 601), last used in frame 600 it stays until 1800.
    if (++frame_ % kGuiTextureKeep == 0) {
        for (auto it = guiTextures_.begin(); it != guiTextures_.end();) {
            if (frame_ - it->second.lastUsed > kGuiTextureKeep) {
                SDL_DestroyTexture(it->second.texture);
                it = guiTextures_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Cut to px, whole pixels outwards, and never past the canvas.
void ListDrawer::clipTo(const Rect& px) {
    SDL_Rect clip{static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(std::ceil(px.w)),
                  static_cast<int>(std::ceil(px.h))};
    SDL_Rect within{};
    // A clip rectangle given to SDL replaces the canvas's own, so the two are intersected here to
    // keep the bars black.
    SDL_IntersectRect(&clip, &canvasClip_, &within);
    SDL_RenderSetClipRect(renderer_, &within);
}

void ListDrawer::picture(const DrawItem& d, const Rect& px) {
    if (px.w <= 0 || px.h <= 0) return;
    name_.assign(d.text);  // the cache asks for a string; this one keeps its storage
    const auto* p = pictures_.get(name_, whole(px.w), whole(px.h));
    if (p) {
        ++counts_.pictures;
        // SDL turns clockwise for a positive angle, hence the changed sign.
        copy(p->texture, p->width, p->height, p->opaque, px, d.color, -d.rotation);
        return;
    }
    const Color stand = engine::standInColour(d);
    if (d.has(DrawItem::kIcon)) {
        fill(px, stand);
        return;
    }
    placeholder(d, px, stand);
}

// A picture made at the size it is shown is copied pixel for pixel: on the
// software renderer that is many times cheaper than a scaled, blended copy.
void ListDrawer::copy(SDL_Texture* texture, int width, int height, bool opaque, const Rect& px, Color tint,
                      double angle) {
    // Tint and alpha stay on the texture, which several items may share, so they are set anew for
    // each copy.
    SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(texture, channel(tint.a));
    SDL_SetTextureBlendMode(texture, opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Rounding the size asked for can differ by half a pixel and the cache accepts one more, hence
    // 1.5: a width of 100.4 asks for 100 and may get 99, which is 1.4 off and still copied
    // unscaled.
    bool exact = angle == 0 && std::fabs(px.w - static_cast<float>(width)) <= 1.5f &&
                 std::fabs(px.h - static_cast<float>(height)) <= 1.5f;
    if (exact) {
        SDL_Rect dst{whole(px.x), whole(px.y), width, height};
        SDL_RenderCopy(renderer_, texture, nullptr, &dst);
        return;
    }
    SDL_FRect dst = sdl(px);
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

// A picture without a file: plainly a stand-in, coloured and labelled by its name.
void ListDrawer::placeholder(const DrawItem& d, const Rect& px, Color colour) {
    ++counts_.placeholders;
    fill(px, colour);
    if (px.w < 12 || px.h < 12) return;
    Color edge = shaded(colour, 0.6f);
    edge.a = colour.a;
    float line = std::max(1.0f, std::round(box_.scale * 4));
    outline(px, edge, line);
    // fill() switches blending off for an opaque colour, which would draw these half-transparent
    // diagonals solid.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(edge.r), channel(edge.g), channel(edge.b), channel(edge.a * 0.5f));
    SDL_RenderDrawLineF(renderer_, px.x, px.y, px.x + px.w, px.y + px.h);
    SDL_RenderDrawLineF(renderer_, px.x + px.w, px.y, px.x, px.y + px.h);
    // In canvas points, as label() applies the scale itself: a 300 by 200 picture gets 24, one of
    // 100 by 100 is raised from 12 to 16.
    float points = std::clamp(std::min(d.rect.w, d.rect.h) * 0.12f, 16.0f, 44.0f);
    // Black on light colours, white on dark: pure green (0.72) gets black, pure blue (0.07) white.
    Color ink = luminance(colour) > 0.5f ? Color{0, 0, 0, colour.a} : Color{1, 1, 1, colour.a};
    Rect inner{px.x + line * 3, px.y, px.w - line * 6, px.h};
    label({d.object, kPlaceholderLabelPart}, d.text, points, inner, engine::Text::Align::Centre, ink, true);
}

void ListDrawer::text(const DrawItem& d, const Rect& px) {
    label({d.object, d.part}, d.text, d.size, px, d.align, d.color, d.has(DrawItem::kWrap));
}

void ListDrawer::label(TextSlot slot, std::string_view text, float fontPoints, const Rect& px,
                       engine::Text::Align align, Color colour, bool wrap) {
    if (colour.a <= 0 || text.empty()) return;
    int size = whole(fontPoints * box_.scale);
    // 0 stands for no wrapping, also when the box is narrower than a pixel.
    int wrapWidth = wrap && px.w >= 1 ? static_cast<int>(px.w) : 0;
    const TextCache::Shown* shown = texts_.get(slot, text, size, wrapWidth, align, sdlColour(colour));
    if (!shown) return;
    ++counts_.texts;
    const float w = static_cast<float>(shown->width), h = static_cast<float>(shown->height);
    float x = align == engine::Text::Align::Left    ? px.x
              : align == engine::Text::Align::Right ? px.x + px.w - w
                                                    : px.x + (px.w - w) / 2;
    float y = h > px.h ? px.y : px.y + (px.h - h) / 2;  // a text taller than its box starts at the top
    // Whole pixels keep the glyphs sharp.
    SDL_Rect dst{whole(x), whole(y), shown->width, shown->height};
    SDL_RenderCopy(renderer_, shown->texture, nullptr, &dst);
}

void ListDrawer::gui(const DrawItem& d) {
    if (!d.texture) return;
    SDL_Texture* t = guiTexture(*d.texture);
    if (!t) return;
    SDL_SetTextureColorMod(t, channel(d.color.r), channel(d.color.g), channel(d.color.b));
    SDL_SetTextureAlphaMod(t, channel(d.color.a));
    SDL_FRect dst = sdl(d.rect);
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

// Textures made by code are uploaded once, on first use.
SDL_Texture* ListDrawer::guiTexture(const engine::Texture& t) {
    // Found by id alone: changed pixels under an id still held are not uploaded again.
    auto it = guiTextures_.find(t.id);
    if (it != guiTextures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    // SDL reads three bytes a pixel from rgb, so a shorter buffer is refused: 64 by 32 needs 6144
    // bytes.
    if (t.width <= 0 || t.height <= 0 || t.rgb.size() < static_cast<size_t>(t.width) * t.height * 3) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, t.rgb.data(), t.width * 3);
    // RGB24 has no alpha of its own; blending is what lets the alpha set in gui() take effect.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    guiTextures_[t.id] = {texture, frame_};
    return texture;
}

void ListDrawer::fill(const Rect& px, Color c) {
    // Empty and negative sizes end here; outline() counts on that for boxes too low to have sides.
    if (c.a <= 0 || px.w <= 0 || px.h <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_FRect r = sdl(px);
    SDL_RenderFillRectF(renderer_, &r);
}

void ListDrawer::outline(const Rect& px, Color c, float t) {
    fill({px.x, px.y, px.w, t}, c);
    fill({px.x, px.y + px.h - t, px.w, t}, c);
    // The sides run between the top and bottom strips, so a translucent colour is not blended
    // twice at the corners: 50 high with a line of 4 leaves sides of 42.
    fill({px.x, px.y + t, t, px.h - 2 * t}, c);
    fill({px.x + px.w - t, px.y + t, t, px.h - 2 * t}, c);
}

void ListDrawer::disc(Vec2 centre, float radius, Color c) {
    constexpr int kSegments = 24;
    const SDL_Color colour = sdlColour(c);
    vertices_.clear();
    for (int i = 0; i < kSegments; ++i) {
        // A segment's end angle is computed just as the next one's start, so neighbours share
        // their corner exactly.
        float a0 = static_cast<float>(i) * 6.2831853f / kSegments, a1 = static_cast<float>(i + 1) * 6.2831853f / kSegments;
        vertices_.push_back({{centre.x, centre.y}, colour, {0, 0}});
        vertices_.push_back({{centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)}, colour, {0, 0}});
        vertices_.push_back({{centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)}, colour, {0, 0}});
    }
    // Without a texture, SDL_RenderGeometry blends by the renderer's draw mode, which the last
    // fill may have left otherwise.
    SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void ListDrawer::triangle(Vec2 a, Vec2 b, Vec2 c, Color colour) {
    const SDL_Color col = sdlColour(colour);
    const SDL_Vertex v[3] = {{{a.x, a.y}, col, {0, 0}}, {{b.x, b.y}, col, {0, 0}}, {{c.x, c.y}, col, {0, 0}}};
    SDL_SetRenderDrawBlendMode(renderer_, colour.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, v, 3, nullptr, 0);
}

}  // namespace platform
