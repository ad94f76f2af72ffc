// The portrait canvas fitted into windows of any shape: scale, bars, and the
// mapping of window pixels to canvas points and back.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/letterbox.h"

namespace {

using engine::Letterbox;

TEST(EngineLetterbox, FitsTheCanvasWholeAndCentredInAnyWindow) {
    struct Case {
        const char* what;
        float w, h;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {"the canvas's own size", 1080, 1920, 1, 0, 0},
        {"half size, same shape", 540, 960, 0.5f, 0, 0},
        {"a high-density phone", 1440, 2560, 1440.0f / 1080, 0, 0},
        {"landscape: bars left and right", 1920, 1080, 0.5625f, (1920 - 607.5f) / 2, 0},
        {"taller than 9:16: bars above and below", 1080, 2400, 1, 0, 240},
        {"a narrow strip", 300, 1920, 300.0f / 1080, 0, (1920 - 1920 * 300.0f / 1080) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Letterbox box = Letterbox::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_NEAR(box.offsetX, c.offsetX, 1e-3);
        EXPECT_NEAR(box.offsetY, c.offsetY, 1e-3);
        // The canvas touches two opposite edges and stays inside the window.
        engine::Rect canvas = box.canvasPixels();
        EXPECT_GE(canvas.x, -1e-3);
        EXPECT_GE(canvas.y, -1e-3);
        EXPECT_LE(canvas.x + canvas.w, c.w + 1e-3);
        EXPECT_LE(canvas.y + canvas.h, c.h + 1e-3);
        EXPECT_TRUE(std::abs(canvas.w - c.w) < 1e-2 || std::abs(canvas.h - c.h) < 1e-2);
    }
}

TEST(EngineLetterbox, PixelsAndPointsMapBothWays) {
    Letterbox box = Letterbox::fit(1920, 1080);  // landscape, bars at the sides
    // The canvas corners and centre.
    EXPECT_NEAR(box.toCanvas({656.25f, 0}).x, 0, 1e-3);
    EXPECT_NEAR(box.toCanvas({1920 - 656.25f, 1080}).x, 1080, 1e-2);
    EXPECT_NEAR(box.toCanvas({1920 - 656.25f, 1080}).y, 1920, 1e-2);
    EXPECT_NEAR(box.toCanvas({960, 540}).x, 540, 1e-3);
    EXPECT_NEAR(box.toCanvas({960, 540}).y, 960, 1e-3);
    // A click in a bar lies outside the canvas.
    EXPECT_LT(box.toCanvas({100, 540}).x, 0);
    EXPECT_GT(box.toCanvas({1850, 540}).x, engine::kCanvasWidth);

    for (engine::Vec2 p : {engine::Vec2{0, 0}, {123.5f, 1777}, {1080, 1920}, {-40, 30}}) {
        engine::Vec2 back = box.toCanvas(box.toPixels(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    engine::Rect r = box.toPixels(engine::Rect{100, 200, 300, 400});
    EXPECT_NEAR(r.x, 656.25f + 100 * 0.5625f, 1e-3);
    EXPECT_NEAR(r.y, 200 * 0.5625f, 1e-3);
    EXPECT_NEAR(r.w, 300 * 0.5625f, 1e-3);
    EXPECT_NEAR(r.h, 400 * 0.5625f, 1e-3);
}

TEST(EngineLetterbox, AnEmptyWindowGivesAUsableIdentity) {
    Letterbox box = Letterbox::fit(0, 0);  // minimised: SDL may report nothing
    EXPECT_FLOAT_EQ(box.scale, 1);
    EXPECT_FLOAT_EQ(box.toCanvas({10, 20}).x, 10);
}

}  // namespace
