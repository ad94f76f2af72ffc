#include "engine/draw_list_builder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/engine.h"
#include "engine/ui_layout.h"

namespace engine {

namespace {

using Kind = DrawItem::Kind;

// The look of the elements the engine draws itself.
constexpr float kPressedShade = 0.75f;            // a pressed picture darkens
constexpr Color kPressedHotspot{0, 0, 0, 0.18f};  // a hotspot without a picture still answers the finger
constexpr Color kInk{0.13f, 0.13f, 0.13f, 1};
constexpr Color kListBack{1, 1, 1, 1};
constexpr Color kListStripe{0.96f, 0.96f, 0.96f, 1};
constexpr Color kListChosen{0.86f, 0.91f, 1, 1};
constexpr Color kListEdge{0.55f, 0.55f, 0.55f, 1};
constexpr Color kListRule{0, 0, 0, 0.08f};
constexpr Color kListThumb{0, 0, 0, 0.3f};
constexpr Color kTrack{0.78f, 0.78f, 0.78f, 1};
constexpr Color kTrackFill{0.23f, 0.48f, 0.84f, 1};
constexpr Color kKnobEdge{0.45f, 0.45f, 0.45f, 1};
constexpr Color kWhite{1, 1, 1, 1};

bool isWhite(const Color& c) { return c.r >= 1 && c.g >= 1 && c.b >= 1; }
Color shaded(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether any of rect can be seen; a turned object may reach past its rect,
// and its diagonal bounds it.
inline bool onCanvas(const Rect& rect, float rotation) {
    Rect reach = rect;
    if (rotation != 0) {
        float half = std::hypot(rect.w, rect.h) / 2;
        Vec2 c{rect.x + rect.w / 2, rect.y + rect.h / 2};
        reach = {c.x - half, c.y - half, 2 * half, 2 * half};
    }
    return overlaps(reach, {0, 0, kCanvasWidth, kCanvasHeight});
}

// Whether a whole subtree lies off the canvas, so that none of it can be
// seen. Its reach was summed in other steps than the walk sums a rect in: the
// margin covers their rounding, which grows with the numbers.
inline bool offCanvas(const DrawReach& reach, Vec2 centre) {
    const float margin = 1 + 1e-5f * (std::fabs(centre.x) + std::fabs(centre.y) + (reach.right - reach.left) +
                                      (reach.bottom - reach.top));
    const float left = centre.x + reach.left - margin, right = centre.x + reach.right + margin;
    const float top = centre.y + reach.top - margin, bottom = centre.y + reach.bottom + margin;
    // A reach that is not a number is never trusted off the canvas.
    if (!std::isfinite(left + right + top + bottom)) return false;
    return !(left < kCanvasWidth && 0 < right && top < kCanvasHeight && 0 < bottom);
}

// 64-bit words mixed in turn; strong enough that a change of look changes it.
struct Digest {
    uint64_t value = 0x9e3779b97f4a7c15ull;
    void add(uint64_t v) {
        value ^= v * 0xbf58476d1ce4e5b9ull;
        value = ((value << 31) | (value >> 33)) * 0x94d049bb133111ebull;
    }
    void add(float a, float b) {
        uint32_t x, y;
        std::memcpy(&x, &a, 4);
        std::memcpy(&y, &b, 4);
        add(static_cast<uint64_t>(x) << 32 | y);
    }
    void add(std::string_view s) {
        add(s.size());
        size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            add(w);
        }
        uint64_t tail = 0;
        std::memcpy(&tail, s.data() + i, s.size() - i);
        add(tail);
    }
    void add(const DrawItem& d) {
        add(static_cast<uint64_t>(d.kind) | static_cast<uint64_t>(d.flags) << 8 |
            static_cast<uint64_t>(d.align) << 16 | static_cast<uint64_t>(d.part) << 32);
        add(d.object);
        add(d.rect.x, d.rect.y), add(d.rect.w, d.rect.h);
        add(d.color.r, d.color.g), add(d.color.b, d.color.a);
        add(d.rotation, d.size);
        if (!d.text.empty()) add(d.text);
        if (d.texture) add(d.texture->id);
    }
};

class Walk {
public:
    explicit Walk(DrawList& out) : out_(out), pixel_(1 / out.scale) {}

    // The tree itself, object by object.
    void object(const GameObject& o, Vec2 parentCentre) {
        if (!o.activeSelf() || o.destroying()) return;
        Vec2 centre{parentCentre.x + o.localPosition.x, parentCentre.y + o.localPosition.y};
        Rect rect{centre.x - o.size.x / 2, centre.y - o.size.y / 2, o.size.x, o.size.y};
        if (o.dropdown && o.dropdown->open && !open_) open_ = &o;
        if (onCanvas(rect, o.rotation)) parts(o, rect);
        // Children may lie on the canvas while their parent does not (the view strip).
        for (const auto& child : o.children()) object(*child, centre);
    }

    // The same walk over the records, in the same order: a hidden object's
    // subtree is skipped whole, and only objects with parts are read.
    void records(DrawRecords& all) {
        const std::vector<DrawRecord>& records = all.records();
        const std::vector<const GameObject*>& objects = all.objects();
        const std::vector<DrawReach>& reaches = all.reaches();
        std::vector<DrawRecords::Open>& parents = all.walkStack();
        parents.clear();
        const Vec2 canvasCentre{kCanvasWidth / 2, kCanvasHeight / 2};
        const auto count = static_cast<uint32_t>(records.size());
        for (uint32_t i = 0; i < count;) {
            while (!parents.empty() && i >= parents.back().end) parents.pop_back();
            const DrawRecord& r = records[i];
            if (!r.has(DrawRecord::kShown)) {
                i = r.end;
                continue;
            }
            const Vec2 parent = parents.empty() ? canvasCentre : parents.back().centre;
            const Vec2 centre{parent.x + r.position.x, parent.y + r.position.y};
            if (r.end > i + 1 && !r.has(DrawRecord::kWalkAlways) && offCanvas(reaches[i], centre)) {
                i = r.end;
                continue;
            }
            if (r.has(DrawRecord::kParts)) {
                const GameObject& o = *objects[i];
                const Rect rect{centre.x - r.size.x / 2, centre.y - r.size.y / 2, r.size.x, r.size.y};
                if (r.has(DrawRecord::kDropdown) && o.dropdown->open && !open_) open_ = &o;
                if (onCanvas(rect, r.rotation)) parts(o, rect);
            }
            if (r.end > i + 1) parents.push_back({r.end, centre});
            ++i;
        }
    }

    // The open list hangs over everything drawn before it.
    void openList() {
        if (!open_) return;
        const GameObject& o = *open_;
        const Dropdown& d = *o.dropdown;
        out_.openDropdown = o.id();
        const Rect list = dropdownListRect(o);
        add(Kind::Fill, o, list, kListBack);
        add(Kind::Clip, o, list, {});
        const float rowH = o.size.y;
        const int count = static_cast<int>(d.options.size());
        if (rowH > 0) {
            int first = std::max(0, static_cast<int>(d.scroll / rowH));
            int last = std::min(count, first + kDropdownVisibleRows + 2);
            for (int i = first; i < last; ++i) row(o, i, {list.x, list.y + rowH * static_cast<float>(i) - d.scroll, list.w, rowH});
            // How far down the list is.
            float content = rowH * static_cast<float>(count);
            if (content > list.h) {
                float thumb = std::max(list.h * list.h / content, rowH * 0.5f);
                float maxScroll = content - list.h;
                float y = list.y + (list.h - thumb) * (maxScroll > 0 ? d.scroll / maxScroll : 0);
                add(Kind::Fill, o, {list.x + list.w - 14, y + 4, 8, thumb - 8}, kListThumb);
            }
        }
        add(Kind::Unclip, o, {}, {});
        add(Kind::Outline, o, list, kListEdge).size = std::max(pixel_, 3.0f);
    }

    void gui(const std::vector<GuiCommand>& commands) {
        for (const GuiCommand& c : commands) {
            if (!c.texture || c.tint.a <= 0) continue;
            DrawItem& d = push(Kind::Gui, 0, c.pixels, c.tint);
            d.texture = c.texture;
        }
    }

private:
    DrawItem& push(Kind kind, uint64_t object, const Rect& rect, const Color& color) {
        DrawItem& d = out_.items.emplace_back();
        d.kind = kind;
        d.object = object;
        d.rect = rect;
        d.color = color;
        return d;
    }
    DrawItem& add(Kind kind, const GameObject& o, const Rect& rect, const Color& color) {
        return push(kind, o.id(), rect, color);
    }
    void addText(const GameObject& o, uint32_t part, std::string_view text, float points, const Rect& rect,
                 Text::Align align, Color colour, bool wrap = false) {
        if (text.empty() || colour.a <= 0) return;
        DrawItem& d = add(Kind::Text, o, rect, colour);
        d.part = part;
        d.text = text;
        d.size = points;
        d.align = align;
        if (wrap) d.flags |= DrawItem::kWrap;
    }

    // Everything o draws at its own place, in order: picture, pressed shade,
    // slider, drop-down face, text.
    void parts(const GameObject& o, const Rect& r) {
        const bool pressed = o.button && o.button->pressed && o.button->interactable;
        const bool drawnImage = o.image && o.image->drawn;
        const size_t first = out_.items.size();  // o's first item, if any, covers its rect
        if (drawnImage && o.image->color.a > 0 && r.w > 0 && r.h > 0) {
            const Image& image = *o.image;
            const float shade = pressed ? kPressedShade : 1;
            if (image.picture.empty()) {  // no picture: a plain panel in the image's colour
                add(Kind::Fill, o, r, shaded(image.color, shade)).flags |= DrawItem::kPanel;
            } else {
                DrawItem& d = add(Kind::Picture, o, r, shaded(image.color, shade));
                d.text = image.picture;
                d.rotation = o.rotation;
                d.size = shade;
                if (isWhite(image.color)) d.flags |= DrawItem::kWhiteImage;
            }
        }
        if (pressed && !drawnImage) add(Kind::Fill, o, r, kPressedHotspot);
        if (takesTouches(o)) {
            if (out_.items.size() == first) add(Kind::Area, o, r, {});
            out_.items[first].flags |= DrawItem::kTouch;
        }
        if (o.slider) slider(o, r);
        if (o.dropdown) dropdownFace(o, r);
        if (o.text) {
            const Text& t = *o.text;
            addText(o, kOwnTextPart, t.text, static_cast<float>(t.fontSize), r, t.align, t.color, true);
        }
    }

    void slider(const GameObject& o, const Rect& r) {
        const Slider& s = *o.slider;
        float u = s.max > s.min ? std::clamp((s.value - s.min) / (s.max - s.min), 0.0f, 1.0f) : 0;
        float trackH = std::max(4 * pixel_, r.h * 0.18f);
        float midY = r.y + r.h / 2;
        add(Kind::Fill, o, {r.x, midY - trackH / 2, r.w, trackH}, kTrack);
        if (u > 0) add(Kind::Fill, o, {r.x, midY - trackH / 2, r.w * u, trackH}, kTrackFill);
        // The knob sits where the finger sets the value: across the whole rect.
        Vec2 knob{r.x + r.w * u, midY};
        float radius = r.h * 0.42f;
        float inner = std::max(pixel_, radius - std::max(1.5f * pixel_, 4.0f));
        add(Kind::Disc, o, {knob.x - radius, knob.y - radius, 2 * radius, 2 * radius}, kKnobEdge);
        add(Kind::Disc, o, {knob.x - inner, knob.y - inner, 2 * inner, 2 * inner}, kWhite);
    }

    void dropdownFace(const GameObject& o, const Rect& r) {
        const Dropdown& d = *o.dropdown;
        float a = r.h * 0.14f;
        Vec2 tip{r.x + r.w - r.h * 0.45f, r.y + r.h / 2 + a * 0.6f};
        // Closed it points down to its tip; open it points up, a little higher.
        float top = d.open ? tip.y - a * 1.4f : tip.y - a * 1.2f;
        DrawItem& arrow = add(Kind::Triangle, o, {tip.x - a, top, 2 * a, a * 1.2f}, kInk);
        if (d.open) arrow.flags |= DrawItem::kPointsUp;
        // With no caption object of its own, the drop-down shows the choice itself.
        if (d.caption.empty() && d.value >= 0 && d.value < static_cast<int>(d.options.size()))
            addText(o, kDropdownFacePart, d.options[d.value].text, r.h * 0.42f,
                    {r.x + r.h * 0.3f, r.y, r.w - r.h * 1.1f, r.h}, Text::Align::Left, kInk);
    }

    void row(const GameObject& o, int i, const Rect& row) {
        const Dropdown& d = *o.dropdown;
        if (i == d.value) {
            add(Kind::Fill, o, row, kListChosen);
        } else if (i % 2) {
            add(Kind::Fill, o, row, kListStripe);
        }
        float x = row.x + row.h * 0.25f;
        const DropdownOption& option = d.options[i];
        if (!option.picture.empty()) {
            float h = row.h * 0.6f, w = h * 4 / 3;
            Rect icon{x, row.y + (row.h - h) / 2, w, h};
            DrawItem& picture = add(Kind::Picture, o, icon, kWhite);
            picture.text = option.picture;
            picture.size = 1;
            picture.flags |= DrawItem::kIcon;
            add(Kind::Outline, o, icon, kListEdge).size = pixel_;
            x += w + row.h * 0.25f;
        }
        addText(o, kFirstOptionRowPart + static_cast<uint32_t>(i), option.text, row.h * 0.42f,
                {x, row.y, row.x + row.w - x, row.h}, Text::Align::Left, kInk);
        add(Kind::Fill, o, {row.x, row.y + row.h - pixel_, row.w, pixel_}, kListRule);
    }

    DrawList& out_;
    const float pixel_;  // one screen pixel, in canvas points
    const GameObject* open_ = nullptr;
};

}  // namespace

bool takesTouches(const GameObject& o) {
    bool drawnImage = o.image && o.image->drawn;
    if (o.button || o.slider || o.dropdown) return !o.image || drawnImage;
    return drawnImage && o.image->raycast;
}

namespace {

template <class WalkScene>
void build(DrawList& out, const std::vector<GuiCommand>& gui, Vec2 pixels, WalkScene&& walkScene) {
    out.items.clear();
    out.pixels = pixels;
    out.scale = canvasScale(pixels);
    out.openDropdown = 0;
    Walk walk(out);
    walkScene(walk);
    walk.openList();
    walk.gui(gui);

    Digest digest;
    digest.add(pixels.x, pixels.y);
    for (const DrawItem& d : out.items) digest.add(d);
    out.digest = digest.value;
}

}  // namespace

void buildDrawList(DrawList& out, DrawRecords& records, const std::vector<GuiCommand>& gui, Vec2 pixels) {
    build(out, gui, pixels, [&](Walk& walk) { walk.records(records); });
}

void buildDrawListFromTree(DrawList& out, const std::vector<std::unique_ptr<GameObject>>& roots,
                           const std::vector<GuiCommand>& gui, Vec2 pixels) {
    const Vec2 centre{kCanvasWidth / 2, kCanvasHeight / 2};
    build(out, gui, pixels, [&](Walk& walk) {
        for (const auto& root : roots) walk.object(*root, centre);
    });
}

uint64_t guiDigest(const std::vector<GuiCommand>& gui) {
    Digest digest;
    for (const GuiCommand& c : gui) {
        digest.add(c.pixels.x, c.pixels.y), digest.add(c.pixels.w, c.pixels.h);
        digest.add(c.tint.r, c.tint.g), digest.add(c.tint.b, c.tint.a);
        digest.add(c.texture ? c.texture->id : 0);
    }
    return digest.value;
}

}  // namespace engine
