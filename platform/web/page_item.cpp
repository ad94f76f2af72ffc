#include "platform/web/page_item.h"

#include <cstddef>

#include <nlohmann/json.hpp>

#include "engine/stand_in.h"

namespace platform {

namespace {

uint32_t address(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

uint32_t packed(const engine::Color& c) {
    auto channel = [](float v) { return static_cast<uint32_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

}  // namespace

PageItem pageItem(const engine::DrawItem& d, const engine::Letterbox& box) {
    using Kind = engine::DrawItem::Kind;
    const engine::Rect px = d.kind == Kind::Gui ? d.rect : box.toPixels(d.rect);
    PageItem item;
    item.head = static_cast<uint32_t>(d.kind) | static_cast<uint32_t>(d.flags) << 8 | static_cast<uint32_t>(d.align) << 16;
    item.x = px.x, item.y = px.y, item.w = px.w, item.h = px.h;
    item.r = d.color.r, item.g = d.color.g, item.b = d.color.b, item.a = d.color.a;
    item.rotation = d.rotation;
    item.size = d.kind == Kind::Text || d.kind == Kind::Outline ? d.size * box.scale : d.size;
    item.text = address(d.text.data());
    item.textBytes = static_cast<uint32_t>(d.text.size());
    if (d.kind == Kind::Picture) item.standIn = packed(engine::standInColour(d));
    if (const engine::Texture* t = d.texture) {
        item.texture = static_cast<uint32_t>(t->id);
        item.texturePixels = address(t->rgb.data());
        item.textureSize = static_cast<uint32_t>(t->width) | static_cast<uint32_t>(t->height) << 16;
    }
    return item;
}

std::string pageItemLayout() {
    using Kind = engine::DrawItem::Kind;
    using Align = engine::Text::Align;
    // Each word by its field's own name, so a renamed or moved field renames or moves it for the page too.
#define PAGE_WORD(field) {#field, offsetof(PageItem, field) / 4}
    const nlohmann::json at = {
        PAGE_WORD(head),     PAGE_WORD(x),        PAGE_WORD(y),       PAGE_WORD(w),
        PAGE_WORD(h),        PAGE_WORD(r),        PAGE_WORD(g),       PAGE_WORD(b),
        PAGE_WORD(a),        PAGE_WORD(rotation), PAGE_WORD(size),    PAGE_WORD(text),
        PAGE_WORD(textBytes), PAGE_WORD(texture), PAGE_WORD(standIn), PAGE_WORD(texturePixels),
        PAGE_WORD(textureSize),
    };
#undef PAGE_WORD
    const nlohmann::json kinds = {
        {"Picture", Kind::Picture}, {"Text", Kind::Text},         {"Fill", Kind::Fill}, {"Outline", Kind::Outline},
        {"Disc", Kind::Disc},       {"Triangle", Kind::Triangle}, {"Clip", Kind::Clip}, {"Unclip", Kind::Unclip},
        {"Gui", Kind::Gui},         {"Area", Kind::Area},
    };
    const nlohmann::json flags = {{"wrap", engine::DrawItem::kWrap}, {"pointsUp", engine::DrawItem::kPointsUp}};
    const nlohmann::json aligns = {{"Left", Align::Left}, {"Centre", Align::Centre}, {"Right", Align::Right}};
    return nlohmann::json{{"words", sizeof(PageItem) / 4}, {"at", at}, {"kind", kinds}, {"flag", flags}, {"align", aligns}}
        .dump();
}

}  // namespace platform
