// The window draws a draw list: the canvas letterboxed with black bars that
// the scene never paints, clips, a labelled stand-in for a missing picture,
// and the GUI pass over everything, bars too. On SDL's software renderer over
// a plain surface, so no display is needed.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/list_drawer.h"

namespace {

using engine::DrawItem;
using Kind = DrawItem::Kind;
using Pixel = std::array<int, 3>;

// 400 × 192 pixels: the canvas is 108 × 192 in the middle, 146-pixel bars either side.
constexpr int kW = 400, kH = 192, kCanvasLeft = 146;

class SdlListDrawer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TTF_Init(); }
    static void TearDownTestSuite() { TTF_Quit(); }
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        drawer = std::make_unique<platform::ListDrawer>(renderer, "/nonexistent-assets", decoder);
        list.pixels = {kW, kH};
        list.scale = engine::canvasScale(list.pixels);
    }
    void TearDown() override {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    DrawItem& add(Kind kind, engine::Rect rect, engine::Color colour) {
        DrawItem& d = list.items.emplace_back();
        d.kind = kind;
        d.object = 1;
        d.rect = rect;
        d.color = colour;
        return d;
    }
    void draw() {
        drawer->draw(list);
        pixels.assign(static_cast<size_t>(kW) * kH, 0);
        ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4), 0);
    }
    // Canvas points to the pixel they land on.
    Pixel at(float x, float y) const { return pixelAt(kCanvasLeft + static_cast<int>(x / 10), static_cast<int>(y / 10)); }
    Pixel pixelAt(int x, int y) const {
        uint32_t p = pixels[static_cast<size_t>(y) * kW + x];
        return {static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff), static_cast<int>(p & 0xff)};
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    platform::PictureDecoder decoder{1};
    std::unique_ptr<platform::ListDrawer> drawer;
    engine::DrawList list;
    std::vector<uint32_t> pixels;
};

const Pixel kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255};

TEST_F(SdlListDrawer, TheSceneStaysInsideTheCanvasAndTheGuiPassCoversAll) {
    add(Kind::Fill, {0, 0, 1080, 1920}, {1, 0, 0, 1});
    add(Kind::Fill, {-2000, 0, 5000, 300}, {0, 0, 1, 1});  // reaches past both sides
    // A clip keeps a fill to its rect until unclipped.
    add(Kind::Clip, {0, 1000, 540, 200}, {});
    add(Kind::Fill, {0, 0, 1080, 1920}, {0, 0, 1, 1});
    add(Kind::Unclip, {}, {});
    add(Kind::Area, {0, 1500, 1080, 420}, {0, 1, 0, 1});  // takes touches, draws nothing
    draw();
    EXPECT_EQ(pixelAt(20, 10), kBlack) << "left bar";
    EXPECT_EQ(pixelAt(kW - 20, 10), kBlack) << "right bar";
    EXPECT_EQ(at(540, 100), kBlue);
    EXPECT_EQ(at(540, 600), kRed);
    EXPECT_EQ(at(200, 1100), kBlue) << "inside the clip";
    EXPECT_EQ(at(800, 1100), kRed) << "beside the clip";
    EXPECT_EQ(at(540, 1700), kRed) << "an area draws nothing";

    engine::Texture white(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) white.setPixel(x, y, 255, 255, 255);
    DrawItem& fade = add(Kind::Gui, {0, 0, kW, kH}, {1, 1, 1, 0.5f});
    fade.texture = &white;
    draw();
    Pixel bar = pixelAt(20, 10), red = at(540, 600);
    EXPECT_NEAR(bar[0], 128, 2);
    EXPECT_NEAR(red[0], 255, 1);
    EXPECT_NEAR(red[1], 128, 2);
}

TEST_F(SdlListDrawer, AMissingPictureIsAStandInColouredByItsName) {
    auto picture = [&](engine::Rect rect, std::string_view name, uint8_t flags) {
        DrawItem& d = add(Kind::Picture, rect, {1, 1, 1, 1});
        d.text = name;
        d.size = 1;
        d.flags = flags;
    };
    add(Kind::Fill, {0, 0, 1080, 1920}, {0, 0, 0, 1});
    picture({0, 0, 1080, 900}, "room/none", DrawItem::kWhiteImage);
    picture({0, 1000, 1080, 900}, "room/none", DrawItem::kWhiteImage);
    draw();
    // Away from its frame, cross and label: the same steady colour for the same name.
    Pixel first = at(270, 100), second = at(270, 1100);
    EXPECT_NE(first, kBlack);
    EXPECT_EQ(first, second);
    EXPECT_EQ(drawer->counts().placeholders, 2);
    EXPECT_EQ(drawer->counts().pictures, 0);
}

}  // namespace
