// The colour every platform shows for a missing picture.
#include <gtest/gtest.h>

#include "engine/stand_in.h"

namespace {

using engine::DrawItem;

DrawItem picture(std::string_view name, uint8_t flags, engine::Color tint, float shade = 1) {
    DrawItem d;
    d.kind = DrawItem::Kind::Picture;
    d.text = name;
    d.flags = flags;
    d.color = tint;
    d.size = shade;
    return d;
}

bool same(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST(EngineStandIn, ANameKeepsItsColourAndATintedPictureItsTint) {
    const engine::Color white{1, 1, 1, 1}, red{1, 0, 0, 0.5f};
    const engine::Color icon = engine::standInColour(picture("items/key", DrawItem::kIcon, white));
    // One name, one colour: on an icon, a white picture, in any frame.
    EXPECT_TRUE(same(icon, engine::standInColour(picture("items/key", DrawItem::kWhiteImage, white))));
    EXPECT_FALSE(same(icon, engine::standInColour(picture("items/box", DrawItem::kIcon, white))));
    EXPECT_FALSE(same(icon, white));

    // Pressed: the name's colour shaded; faded: the item's alpha.
    const engine::Color pressed = engine::standInColour(picture("items/key", DrawItem::kWhiteImage, white, 0.5f));
    EXPECT_FLOAT_EQ(pressed.r, icon.r * 0.5f);
    EXPECT_FLOAT_EQ(pressed.b, icon.b * 0.5f);
    EXPECT_FLOAT_EQ(engine::standInColour(picture("items/key", DrawItem::kIcon, {1, 1, 1, 0.25f})).a, 0.25f);

    // A picture with a colour of its own shows that colour.
    EXPECT_TRUE(same(engine::standInColour(picture("room/tinted", 0, red)), red));
}

}  // namespace
