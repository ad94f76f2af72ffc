#include "platform/sdl/scene_drawer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui_layout.h"

namespace platform {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr const char* kMainFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Japanese from Droid Sans Fallback; Debian's build of it has no Hangul, so Korean comes from Nanum Gothic.
const std::vector<std::string> kFallbackFonts = {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                                 "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"};

// Which of an object's texts a slot holds.
constexpr uint32_t kOwnText = 0, kPlaceholderLabel = 1, kDropdownFace = 2, kFirstOptionRow = 16;

constexpr float kPressedShade = 0.75f;
constexpr uint64_t kGuiTextureKeep = 600;  // frames

const Color kInk{0.13f, 0.13f, 0.13f, 1};
const Color kListBack{1, 1, 1, 1};
const Color kListStripe{0.96f, 0.96f, 0.96f, 1};
const Color kListChosen{0.86f, 0.91f, 1, 1};
const Color kListEdge{0.55f, 0.55f, 0.55f, 1};
const Color kTrack{0.78f, 0.78f, 0.78f, 1};
const Color kTrackFill{0.23f, 0.48f, 0.84f, 1};
const Color kKnobEdge{0.45f, 0.45f, 0.45f, 1};

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_FRect sdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

SDL_Color sdlColour(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Where o lies on the canvas, and whether any of it can be seen.
struct Placement {
    Vec2 centre;
    Rect rect;
    bool onCanvas;
};
Placement place(const GameObject& o, Vec2 parentCentre) {
    Vec2 centre{parentCentre.x + o.localPosition.x, parentCentre.y + o.localPosition.y};
    Rect rect{centre.x - o.size.x / 2, centre.y - o.size.y / 2, o.size.x, o.size.y};
    // A turned object may reach past its rect; its diagonal bounds it.
    Rect reach = rect;
    if (o.rotation != 0) {
        float half = std::hypot(o.size.x, o.size.y) / 2;
        reach = {centre.x - half, centre.y - half, 2 * half, 2 * half};
    }
    return {centre, rect, overlaps(reach, {0, 0, engine::kCanvasWidth, engine::kCanvasHeight})};
}

bool isWhite(const Color& c) { return c.r >= 1 && c.g >= 1 && c.b >= 1; }

// A steady colour for a name, so one missing picture always looks the same.
Color colourOf(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    float hue = static_cast<float>(h % 360) / 60.0f, s = 0.38f, l = 0.62f;
    float c = (1 - std::fabs(2 * l - 1)) * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = l - c / 2;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

Color shaded(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

float luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, const std::string& assetRoot)
    : renderer_(renderer),
      pictures_(renderer, assetRoot),
      texts_(renderer, kMainFont, kFallbackFonts) {
    vertices_.reserve(64);
}

SceneDrawer::~SceneDrawer() {
    for (auto& [id, t] : guiTextures_) SDL_DestroyTexture(t.texture);
}

void SceneDrawer::draw(const engine::Engine& engine, Vec2 pixels) {
    if (pixels.x != pixels_.x || pixels.y != pixels_.y) pictures_.resized();
    pixels_ = pixels;
    box_ = Letterbox::fit(pixels.x, pixels.y);
    counts_ = {};
    openList_ = nullptr;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);

    // The scene stays inside the canvas; the bars stay black.
    Rect canvas = box_.canvasPixels();
    canvasClip_ = {static_cast<int>(std::lround(canvas.x)), static_cast<int>(std::lround(canvas.y)),
                   static_cast<int>(std::lround(canvas.w)), static_cast<int>(std::lround(canvas.h))};
    SDL_RenderSetClipRect(renderer_, &canvasClip_);
    const Vec2 centre{engine::kCanvasWidth / 2, engine::kCanvasHeight / 2};
    for (const auto& root : engine.roots()) drawTree(*root, centre);
    if (openList_) drawOpenList(*openList_);
    SDL_RenderSetClipRect(renderer_, nullptr);

    drawGui(engine.guiCommands());
}

void SceneDrawer::endFrame() {
    pictures_.endFrame();
    texts_.endFrame();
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

void SceneDrawer::drawTree(const GameObject& o, Vec2 parentCentre) {
    if (!o.activeSelf() || o.destroying()) return;
    Placement at = place(o, parentCentre);
    if (at.onCanvas) {
        drawObject(o, at.rect);
    } else {
        ++counts_.skipped;
    }
    // Children may lie on screen while their parent does not (the view strip).
    for (const auto& child : o.children()) drawTree(*child, at.centre);
}

// FNV-1a over the bytes of what is drawn.
struct SceneDrawer::Digest {
    uint64_t value = 1469598103934665603ull;
    template <class T>
    void add(const T& v) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
        for (size_t i = 0; i < sizeof(T); ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    void add(const std::string& s) {
        add(s.size());
        for (unsigned char c : s) value = (value ^ c) * 1099511628211ull;
    }
    void add(const Color& c) { add(c.r), add(c.g), add(c.b), add(c.a); }
};

uint64_t SceneDrawer::signature(const engine::Engine& engine, Vec2 pixels) const {
    Digest d;
    d.add(pixels.x), d.add(pixels.y);
    const Vec2 centre{engine::kCanvasWidth / 2, engine::kCanvasHeight / 2};
    for (const auto& root : engine.roots()) signTree(d, *root, centre);
    for (const engine::GuiCommand& c : engine.guiCommands()) {
        d.add(c.pixels.x), d.add(c.pixels.y), d.add(c.pixels.w), d.add(c.pixels.h);
        d.add(c.texture ? c.texture->id : 0);
        d.add(c.tint);
    }
    return d.value;
}

void SceneDrawer::signTree(Digest& d, const GameObject& o, Vec2 parentCentre) const {
    if (!o.activeSelf() || o.destroying()) return;
    Placement at = place(o, parentCentre);
    if (at.onCanvas) {
        d.add(o.id());
        d.add(at.rect.x), d.add(at.rect.y), d.add(at.rect.w), d.add(at.rect.h), d.add(o.rotation);
        if (o.image) d.add(o.image->drawn), d.add(o.image->color), d.add(o.image->picture);
        if (o.button) d.add(o.button->pressed), d.add(o.button->interactable);
        if (o.slider) d.add(o.slider->value), d.add(o.slider->min), d.add(o.slider->max);
        if (o.dropdown) {
            const engine::Dropdown& dd = *o.dropdown;
            d.add(dd.value), d.add(dd.open), d.add(dd.scroll), d.add(dd.options.size());
            if (dd.value >= 0 && dd.value < static_cast<int>(dd.options.size())) d.add(dd.options[dd.value].text);
        }
        if (o.text) d.add(o.text->text), d.add(o.text->fontSize), d.add(o.text->color), d.add(o.text->align);
    }
    for (const auto& child : o.children()) signTree(d, *child, at.centre);
}

void SceneDrawer::drawObject(const GameObject& o, const Rect& canvas) {
    Rect px = box_.toPixels(canvas);
    if (o.image && o.image->drawn) drawImage(o, px);
    if (o.button && o.button->pressed && o.button->interactable && !(o.image && o.image->drawn))
        fill(px, {0, 0, 0, 0.18f});  // a hotspot without a picture still answers the finger
    if (o.slider) drawSlider(o, px);
    if (o.dropdown) {
        drawDropdownFace(o, px);
        if (o.dropdown->open && !openList_) openList_ = &o;
    }
    if (o.text) drawText(o, px);
}

void SceneDrawer::drawImage(const GameObject& o, const Rect& px) {
    const engine::Image& image = *o.image;
    if (image.color.a <= 0 || px.w <= 0 || px.h <= 0) return;
    const float shade = o.button && o.button->pressed && o.button->interactable ? kPressedShade : 1;
    const Color tint = shaded(image.color, shade);
    if (image.picture.empty()) {  // no picture: a plain panel in the image's colour
        ++counts_.panels;
        fill(px, tint);
        return;
    }
    const PictureCache::Picture* picture =
        pictures_.get(image.picture, static_cast<int>(std::lround(px.w)), static_cast<int>(std::lround(px.h)));
    if (!picture) {
        Color stand = isWhite(image.color) ? shaded(colourOf(image.picture), shade) : tint;
        stand.a = tint.a;
        drawPlaceholder(o, px, stand);
        return;
    }
    ++counts_.pictures;
    copy(*picture, px, tint, -o.rotation);
}

// A picture made at the size it is shown is copied pixel for pixel: on the
// software renderer that is many times cheaper than a scaled, blended copy.
// The tint is the texture's colour and alpha modulation, set for this copy.
void SceneDrawer::copy(const PictureCache::Picture& p, const Rect& px, Color tint, double angle) {
    SDL_SetTextureColorMod(p.texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(p.texture, channel(tint.a));
    SDL_SetTextureBlendMode(p.texture, p.opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    bool exact = angle == 0 && std::fabs(px.w - static_cast<float>(p.width)) <= 1.5f &&
                 std::fabs(px.h - static_cast<float>(p.height)) <= 1.5f;
    if (exact) {
        SDL_Rect dst{static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y)), p.width, p.height};
        SDL_RenderCopy(renderer_, p.texture, nullptr, &dst);
        return;
    }
    SDL_FRect dst = sdl(px);
    SDL_RenderCopyExF(renderer_, p.texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

// A picture without a file: plainly a stand-in, coloured and labelled by its name.
void SceneDrawer::drawPlaceholder(const GameObject& o, const Rect& px, Color colour) {
    ++counts_.placeholders;
    fill(px, colour);
    if (px.w < 12 || px.h < 12) return;
    Color edge = shaded(colour, 0.6f);
    edge.a = colour.a;
    float line = std::max(1.0f, std::round(box_.scale * 4));
    outline(px, edge, line);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(edge.r), channel(edge.g), channel(edge.b), channel(edge.a * 0.5f));
    SDL_RenderDrawLineF(renderer_, px.x, px.y, px.x + px.w, px.y + px.h);
    SDL_RenderDrawLineF(renderer_, px.x + px.w, px.y, px.x, px.y + px.h);
    float points = std::clamp(std::min(o.size.x, o.size.y) * 0.12f, 16.0f, 44.0f);
    Color ink = luminance(colour) > 0.5f ? Color{0, 0, 0, colour.a} : Color{1, 1, 1, colour.a};
    Rect inner{px.x + line * 3, px.y, px.w - line * 6, px.h};
    drawLabel({o.id(), kPlaceholderLabel}, o.image->picture, points, inner, engine::Text::Align::Centre, ink, true);
}

void SceneDrawer::drawText(const GameObject& o, const Rect& px) {
    const engine::Text& t = *o.text;
    drawLabel({o.id(), kOwnText}, t.text, static_cast<float>(t.fontSize), px, t.align, t.color, true);
}

void SceneDrawer::drawLabel(TextSlot slot, const std::string& text, float fontPoints, const Rect& px,
                            engine::Text::Align align, Color colour, bool wrap) {
    if (colour.a <= 0 || text.empty()) return;
    int size = static_cast<int>(std::lround(fontPoints * box_.scale));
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
    SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), shown->width, shown->height};
    SDL_RenderCopy(renderer_, shown->texture, nullptr, &dst);
}

void SceneDrawer::drawSlider(const GameObject& o, const Rect& px) {
    const engine::Slider& s = *o.slider;
    float u = s.max > s.min ? std::clamp((s.value - s.min) / (s.max - s.min), 0.0f, 1.0f) : 0;
    float trackH = std::max(4.0f, px.h * 0.18f);
    float midY = px.y + px.h / 2;
    fill({px.x, midY - trackH / 2, px.w, trackH}, kTrack);
    fill({px.x, midY - trackH / 2, px.w * u, trackH}, kTrackFill);
    // The knob sits where the finger sets the value: across the whole rect.
    Vec2 knob{px.x + px.w * u, midY};
    float radius = px.h * 0.42f;
    disc(knob, radius, kKnobEdge);
    disc(knob, std::max(1.0f, radius - std::max(1.5f, box_.scale * 4)), {1, 1, 1, 1});
}

void SceneDrawer::drawDropdownFace(const GameObject& o, const Rect& px) {
    const engine::Dropdown& d = *o.dropdown;
    float a = px.h * 0.14f;
    Vec2 tip{px.x + px.w - px.h * 0.45f, px.y + px.h / 2 + a * 0.6f};
    if (d.open) {
        triangle({tip.x - a, tip.y - a * 0.2f}, {tip.x + a, tip.y - a * 0.2f}, {tip.x, tip.y - a * 1.4f}, kInk);
    } else {
        triangle({tip.x - a, tip.y - a * 1.2f}, {tip.x + a, tip.y - a * 1.2f}, tip, kInk);
    }
    // With no caption object of its own, the drop-down shows the choice itself.
    if (d.caption.empty() && d.value >= 0 && d.value < static_cast<int>(d.options.size())) {
        Rect label{px.x + px.h * 0.3f, px.y, px.w - px.h * 1.1f, px.h};
        drawLabel({o.id(), kDropdownFace}, d.options[d.value].text, o.size.y * 0.42f, label, engine::Text::Align::Left,
                  kInk, false);
    }
}

void SceneDrawer::drawOpenList(const GameObject& o) {
    const engine::Dropdown& d = *o.dropdown;
    Rect list = engine::dropdownListRect(o);
    Rect px = box_.toPixels(list);
    fill(px, kListBack);
    SDL_Rect clip{static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(std::ceil(px.w)),
                  static_cast<int>(std::ceil(px.h))};
    SDL_Rect within{};
    SDL_IntersectRect(&clip, &canvasClip_, &within);
    SDL_RenderSetClipRect(renderer_, &within);

    const float rowH = o.size.y;
    const int count = static_cast<int>(d.options.size());
    if (rowH > 0) {
        int first = std::max(0, static_cast<int>(d.scroll / rowH));
        int last = std::min(count, first + engine::kDropdownVisibleRows + 2);
        for (int i = first; i < last; ++i) {
            Rect row = box_.toPixels(Rect{list.x, list.y + rowH * static_cast<float>(i) - d.scroll, list.w, rowH});
            if (i == d.value) fill(row, kListChosen);
            else if (i % 2) fill(row, kListStripe);
            float x = row.x + row.h * 0.25f;
            const engine::DropdownOption& option = d.options[i];
            if (!option.picture.empty()) {
                float h = row.h * 0.6f, w = h * 4 / 3;
                Rect icon{x, row.y + (row.h - h) / 2, w, h};
                if (const PictureCache::Picture* flag = pictures_.get(option.picture, static_cast<int>(std::lround(w)),
                                                                      static_cast<int>(std::lround(h)))) {
                    ++counts_.pictures;
                    copy(*flag, icon, {1, 1, 1, 1}, 0);
                } else {
                    fill(icon, colourOf(option.picture));
                }
                outline(icon, kListEdge, 1);
                x += w + row.h * 0.25f;
            }
            drawLabel({o.id(), kFirstOptionRow + static_cast<uint32_t>(i)}, option.text, rowH * 0.42f,
                      {x, row.y, row.x + row.w - x, row.h}, engine::Text::Align::Left, kInk, false);
            fill({row.x, row.y + row.h - 1, row.w, 1}, {0, 0, 0, 0.08f});
        }
        // How far down the list is.
        float content = rowH * static_cast<float>(count);
        if (content > list.h) {
            float thumb = std::max(list.h * list.h / content, rowH * 0.5f);
            float maxScroll = content - list.h;
            float y = list.y + (list.h - thumb) * (maxScroll > 0 ? d.scroll / maxScroll : 0);
            fill(box_.toPixels(Rect{list.x + list.w - 14, y + 4, 8, thumb - 8}), {0, 0, 0, 0.3f});
        }
    }
    SDL_RenderSetClipRect(renderer_, &canvasClip_);
    outline(px, kListEdge, std::max(1.0f, box_.scale * 3));
}

void SceneDrawer::drawGui(const std::vector<engine::GuiCommand>& commands) {
    for (const engine::GuiCommand& c : commands) {
        if (!c.texture || c.tint.a <= 0) continue;
        SDL_Texture* t = guiTexture(*c.texture);
        if (!t) continue;
        SDL_SetTextureColorMod(t, channel(c.tint.r), channel(c.tint.g), channel(c.tint.b));
        SDL_SetTextureAlphaMod(t, channel(c.tint.a));
        SDL_FRect dst = sdl(c.pixels);
        SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    }
}

// Textures made by code are uploaded once, on first use.
SDL_Texture* SceneDrawer::guiTexture(const engine::Texture& t) {
    auto it = guiTextures_.find(t.id);
    if (it != guiTextures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    if (t.width <= 0 || t.height <= 0 || t.rgb.size() < static_cast<size_t>(t.width) * t.height * 3) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, t.rgb.data(), t.width * 3);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    guiTextures_[t.id] = {texture, frame_};
    return texture;
}

void SceneDrawer::fill(const Rect& px, Color c) {
    if (c.a <= 0 || px.w <= 0 || px.h <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_FRect r = sdl(px);
    SDL_RenderFillRectF(renderer_, &r);
}

void SceneDrawer::outline(const Rect& px, Color c, float t) {
    fill({px.x, px.y, px.w, t}, c);
    fill({px.x, px.y + px.h - t, px.w, t}, c);
    fill({px.x, px.y + t, t, px.h - 2 * t}, c);
    fill({px.x + px.w - t, px.y + t, t, px.h - 2 * t}, c);
}

void SceneDrawer::disc(Vec2 centre, float radius, Color c) {
    constexpr int kSegments = 24;
    const SDL_Color colour = sdlColour(c);
    vertices_.clear();
    for (int i = 0; i < kSegments; ++i) {
        float a0 = static_cast<float>(i) * 6.2831853f / kSegments, a1 = static_cast<float>(i + 1) * 6.2831853f / kSegments;
        vertices_.push_back({{centre.x, centre.y}, colour, {0, 0}});
        vertices_.push_back({{centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)}, colour, {0, 0}});
        vertices_.push_back({{centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)}, colour, {0, 0}});
    }
    SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SceneDrawer::triangle(Vec2 a, Vec2 b, Vec2 c, Color colour) {
    const SDL_Color col = sdlColour(colour);
    const SDL_Vertex v[3] = {{{a.x, a.y}, col, {0, 0}}, {{b.x, b.y}, col, {0, 0}}, {{c.x, c.y}, col, {0, 0}}};
    SDL_SetRenderDrawBlendMode(renderer_, colour.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, v, 3, nullptr, 0);
}

}  // namespace platform
