// Pictures for the window: found by name (WebP, PNG, SVG), made on workers
// ahead of need or at once when needed now, remade for a new size from the
// pixels kept, held within a budget in bytes, and tinted while drawn. On
// SDL's software renderer over a plain surface: no window needed.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/draw_list_builder.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/picture_files.h"
#include "platform/sdl/list_drawer.h"
#include "platform/sdl/sdl_platform.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::Picture;
using platform::PictureCache;

// 4 × 4 opaque blue, lossless.
const unsigned char kBlueWebp[] = {0x52, 0x49, 0x46, 0x46, 0x1c, 0x00, 0x00, 0x00, 0x57, 0x45, 0x42, 0x50,
                                   0x56, 0x50, 0x38, 0x4c, 0x0f, 0x00, 0x00, 0x00, 0x2f, 0x03, 0xc0, 0x00,
                                   0x00, 0x07, 0x10, 0xd1, 0xff, 0xfe, 0x07, 0x22, 0xa2, 0xff, 0x01, 0x00};

// 36 bytes that declare a canvas of 12000 × 12000 (a decoder would ask for 576 MB for it).
const unsigned char kHugeWebp[36] = {0x52, 0x49, 0x46, 0x46, 0x1c, 0x00, 0x00, 0x00, 0x57, 0x45, 0x42, 0x50,
                                     0x56, 0x50, 0x38, 0x58, 0x0a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                     0xdf, 0x2e, 0x00, 0xdf, 0x2e, 0x00};

// Two to one, green.
const char kWideSvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
<rect width="200" height="100" fill="#00ff00"/></svg>)";

void writeFile(const fs::path& path, const void* bytes, size_t size) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

void writePng(const fs::path& path, int w, int h, Uint32 argb) {
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

class SdlPictures : public ::testing::Test {
protected:
    void SetUp() override {
        static int run = 0;
        root = fs::temp_directory_path() / ("oneroom-pictures-" + std::to_string(getpid()) + "-" + std::to_string(++run));
        const fs::path art = root / "art";
        fs::create_directories(root / "scenes");
        writePng(art / "solid.png", 40, 30, 0xff804020);
        writePng(art / "clear.png", 40, 30, 0x80ffffff);
        for (int i = 0; i < 5; ++i) writePng(art / ("p" + std::to_string(i) + ".png"), 40, 30, 0xff000000u + i);
        writeFile(art / "both.webp", kBlueWebp, sizeof kBlueWebp);
        writePng(art / "both.png", 4, 4, 0xffff0000);
        writeFile(art / "both.svg", kWideSvg, sizeof kWideSvg - 1);
        writePng(art / "pngsvg.png", 4, 4, 0xffff0000);
        writeFile(art / "pngsvg.svg", kWideSvg, sizeof kWideSvg - 1);
        writeFile(art / "shape.svg", kWideSvg, sizeof kWideSvg - 1);
        writeFile(art / "broken.png", "not a picture", 13);
        writeFile(art / "broken2.webp", "RIFF....WEBPnope", 16);
        writeFile(art / "huge.webp", kHugeWebp, sizeof kHugeWebp);
        target = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    PictureCache& make(size_t budget = PictureCache::kDefaultBudget) {
        cache = std::make_unique<PictureCache>(renderer, root.string(), budget, 1);
        return *cache;
    }
    // The pixel at (1, 1) once p is copied over black in tint.
    Uint32 drawn(const Picture& p, SDL_Color tint = {255, 255, 255, 255}) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetTextureColorMod(p.texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(p.texture, tint.a);
        SDL_Rect dst{0, 0, p.width, p.height};
        SDL_RenderCopy(renderer, p.texture, nullptr, &dst);
        Uint32 pixel = 0;
        SDL_Rect at{1, 1, 1, 1};
        SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return pixel & 0xffffff;
    }

    fs::path root;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<PictureCache> cache;
};

TEST_F(SdlPictures, NamesFindWebpThenPngThenSvg) {
    struct Case {
        const char* name;
        const char* found;  // null: no picture
    } cases[] = {
        {"both", "both.webp"}, {"pngsvg", "pngsvg.png"}, {"shape", "shape.svg"},
        {"nothing", nullptr},  {"../art/both", nullptr}, {"/etc/passwd", nullptr},
    };
    for (const Case& c : cases) {
        auto file = platform::findPictureFile(root.string(), c.name);
        if (!c.found) {
            EXPECT_FALSE(file) << c.name;
            continue;
        }
        ASSERT_TRUE(file) << c.name;
        EXPECT_EQ(fs::path(file->path).filename(), c.found);
        EXPECT_EQ(file->vector, fs::path(c.found).extension() == ".svg") << c.name;
    }
    // And the WebP is what is shown.
    const Picture* both = make().get("both", 4, 4);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(drawn(*both), 0x0000ffu);
}

TEST_F(SdlPictures, NeededNowItIsMadeAtOnceAtTheSizeShown) {
    PictureCache& pictures = make();
    const Picture* solid = pictures.get("solid", 20, 15);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->width, 20);
    EXPECT_EQ(solid->height, 15);
    EXPECT_TRUE(solid->opaque);
    EXPECT_EQ(drawn(*solid), 0x804020u);
    EXPECT_EQ(pictures.get("solid", 20, 15), solid);
    const Picture* clear = pictures.get("clear", 40, 30);
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->opaque);
    EXPECT_EQ(pictures.stats().decodes, 2u);
    EXPECT_EQ(pictures.stats().uploads, 2u);
    EXPECT_EQ(pictures.get("nothing", 10, 10), nullptr);
    EXPECT_EQ(pictures.stats().decodes, 2u);
}

TEST_F(SdlPictures, PreparedAheadTheFrameNeitherDecodesNorUploads) {
    PictureCache& pictures = make();
    pictures.prepare("solid", 20, 15);
    pictures.settle();
    EXPECT_EQ(pictures.stats().decodes, 1u);
    EXPECT_EQ(pictures.stats().uploads, 1u);
    const Picture* solid = pictures.get("solid", 20, 15);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->width, 20);
    EXPECT_EQ(drawn(*solid), 0x804020u);
    EXPECT_EQ(pictures.stats().decodes, 1u);
    EXPECT_EQ(pictures.stats().uploads, 1u);
    EXPECT_EQ(pictures.stats().waits, 0u);

    // Asked for ahead and needed at once: waited for (or taken back), never made twice.
    pictures.prepare("clear", 40, 30);
    ASSERT_NE(pictures.get("clear", 40, 30), nullptr);
    pictures.settle();
    EXPECT_EQ(pictures.stats().decodes, 2u);
    EXPECT_EQ(pictures.stats().waits, 1u);

    // Without making ahead, asking does nothing.
    pictures.decodeAhead(false);
    pictures.prepare("p0", 40, 30);
    pictures.settle();
    EXPECT_EQ(pictures.stats().decodes, 2u);
}

// More asked for than the workers keep waiting: the oldest requests give way,
// and each picture is still made exactly once, ahead or when needed.
TEST_F(SdlPictures, ManyAskedForAheadAtOnceAreEachMadeOnce) {
    for (int i = 0; i < 40; ++i) writePng(root / "art" / "many" / (std::to_string(i) + ".png"), 8, 8, 0xff000000u + i);
    PictureCache& pictures = make();
    for (int i = 0; i < 40; ++i) pictures.prepare("many/" + std::to_string(i), 8, 8);
    for (int i = 0; i < 40; ++i) {
        const Picture* p = pictures.get("many/" + std::to_string(i), 8, 8);
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(drawn(*p), static_cast<Uint32>(i));
    }
    pictures.settle();
    EXPECT_EQ(pictures.stats().decodes, 40u);
    EXPECT_EQ(pictures.stats().uploads, 40u);
}

TEST_F(SdlPictures, ANewSizeIsRescaledFromTheKeptPixelsWhileTheOldOneIsShown) {
    PictureCache& pictures = make();
    const Picture* first = pictures.get("solid", 40, 30);
    ASSERT_NE(first, nullptr);
    pictures.endFrame();
    pictures.resized();
    const Picture* meanwhile = pictures.get("solid", 80, 60);
    ASSERT_NE(meanwhile, nullptr);  // no hole: the old texture, drawn scaled
    EXPECT_EQ(meanwhile->width, 40);
    pictures.endFrame();
    pictures.settle();
    EXPECT_TRUE(pictures.update());  // worth drawing again
    EXPECT_FALSE(pictures.update());
    const Picture* remade = pictures.get("solid", 80, 60);
    EXPECT_EQ(remade->width, 80);
    EXPECT_EQ(remade->height, 60);
    EXPECT_EQ(drawn(*remade), 0x804020u);
    EXPECT_EQ(pictures.stats().decodes, 1u);
    EXPECT_EQ(pictures.stats().rescales, 1u);
}

TEST_F(SdlPictures, AnSvgIsDrawnOnceToCoverItsBoxAndAgainOnlyWhenShownMuchLarger) {
    PictureCache& pictures = make();
    struct Step {
        int size;
        uint64_t decodes, rescales;
    } steps[] = {
        {100, 1, 0},  // drawn at 200 × 100 to cover the box, squeezed into it
        {110, 1, 1},  // a little larger: rescaled from that raster
        {300, 2, 1},  // three times as tall: drawn again
        {200, 2, 2},
    };
    for (const Step& s : steps) {
        pictures.resized();
        const Picture* p = pictures.get("shape", s.size, s.size);
        ASSERT_NE(p, nullptr) << s.size;
        pictures.endFrame();
        pictures.settle();
        p = pictures.get("shape", s.size, s.size);
        EXPECT_EQ(p->width, s.size);
        EXPECT_EQ(p->height, s.size);
        EXPECT_EQ(drawn(*p), 0x00ff00u) << s.size;
        EXPECT_EQ(pictures.stats().decodes, s.decodes) << s.size;
        EXPECT_EQ(pictures.stats().rescales, s.rescales) << s.size;
    }
}

TEST_F(SdlPictures, AnSvgFarFromItsBoxShapeIsFittedNotDrawnManyTimesTheBox) {
    PictureCache& pictures = make();
    const Picture* p = pictures.get("shape", 800, 50);  // a 2:1 drawing in a 16:1 box
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 800);
    EXPECT_EQ(drawn(*p), 0x00ff00u);
    // Covering would have drawn it 800 × 400; fitted it is 100 × 50, stretched.
    EXPECT_LE(pictures.bytes(), 2u * 800 * 50 * 4);
}

TEST_F(SdlPictures, TheBudgetLetsGoOfKeptPixelsThenOfTheLeastRecentlyShown) {
    const size_t one = 40 * 30 * 4 * 2;  // decoded pixels and their texture
    PictureCache& pictures = make(2 * one + 100);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(pictures.get("p" + std::to_string(i), 40, 30), nullptr);
        pictures.endFrame();
        EXPECT_LE(pictures.bytes(), pictures.budget()) << i;
    }
    // Off screen, p0 to p3 gave up their kept pixels; p0 and p1 then went whole.
    EXPECT_EQ(pictures.stats().decodes, 5u);
    EXPECT_EQ(pictures.stats().sourcesLetGo, 4u);
    EXPECT_EQ(pictures.stats().evictions, 2u);
    for (const char* held : {"p4", "p3"}) ASSERT_NE(pictures.get(held, 40, 30), nullptr);
    EXPECT_EQ(pictures.stats().decodes, 5u);
    pictures.endFrame();
    // Let go, then asked for ahead again: made on a worker, not in the frame that shows it;
    // it is p2, neither on screen nor asked for, that gives way.
    EXPECT_FALSE(pictures.holds("p1"));
    pictures.prepare("p1", 40, 30);
    pictures.settle();
    EXPECT_EQ(pictures.stats().decodes, 6u);
    EXPECT_FALSE(pictures.holds("p2"));
    pictures.get("p1", 40, 30);
    EXPECT_EQ(pictures.stats().decodes, 6u);
    EXPECT_EQ(pictures.stats().waits, 0u);
    pictures.endFrame();
    // Without its kept pixels, a new size is decoded again, on a worker, the old texture shown meanwhile.
    pictures.resized();
    EXPECT_EQ(pictures.get("p3", 80, 60)->width, 40);
    pictures.endFrame();
    pictures.settle();
    EXPECT_EQ(pictures.get("p3", 80, 60)->width, 80);
    EXPECT_EQ(pictures.stats().decodes, 7u);
    pictures.endFrame();

    // What is on screen in this frame stays, however far over; what was only asked for ahead does not.
    PictureCache& tight = make(1);
    const Picture* shown[3];
    for (int i = 0; i < 3; ++i) shown[i] = tight.get("p" + std::to_string(i), 40, 30);
    tight.endFrame();
    for (Uint32 i = 0; i < 3; ++i) EXPECT_EQ(drawn(*shown[i]), i);  // each still its own texture
    EXPECT_EQ(tight.stats().evictions, 0u);
    tight.get("p2", 40, 30);
    tight.prepare("p3", 40, 30);
    tight.settle();
    tight.endFrame();
    EXPECT_EQ(tight.stats().evictions, 3u);
    EXPECT_EQ(tight.bytes(), one);
    EXPECT_TRUE(tight.holds("p2"));
}

TEST_F(SdlPictures, AnUnreadableOrTooLargeFileIsSaidOnceAndDrawnAsMissing) {
    PictureCache& pictures = make();
    for (const char* name : {"broken", "broken2", "huge"}) {
        testing::internal::CaptureStderr();
        if (std::string(name) != "broken") {
            pictures.prepare(name, 10, 10);  // failing on a worker is no different
            pictures.settle();
        }
        EXPECT_EQ(pictures.get(name, 10, 10), nullptr);
        EXPECT_EQ(pictures.get(name, 10, 10), nullptr);
        pictures.endFrame();
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("picture '" + std::string(name) + "'"), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        if (std::string(name) == "huge") {
            EXPECT_NE(said.find("declares 12000 x 12000 pixels"), std::string::npos) << said;
        }
    }
    EXPECT_EQ(pictures.bytes(), 0u);
}

// The drawer tints with the texture's colour and alpha: one texture serves every tint.
TEST_F(SdlPictures, TintsAreDrawnNotBaked) {
    enginetest::World world;
    const fs::path assets = fs::path(world.path("x")).parent_path().parent_path();
    writePng(assets / "art" / "white.png", 54, 54, 0xffffffff);
    world.scene("s", nlohmann::json::array({
                         {{"name", "Red"}, {"pos", {-270, 0}}, {"size", {540, 540}},
                          {"image", {{"picture", "white"}, {"color", "#ff000080"}}}},
                         {{"name", "Plain"}, {"pos", {270, 0}}, {"size", {540, 540}},
                          {"image", {{"picture", "white"}}}},
                     }));
    world.load("s");
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    {
        platform::ListDrawer drawer(r, assets.string());
        engine::DrawList list;
        engine::buildDrawList(list, world.engine().roots(), {}, {108, 192});
        drawer.draw(list);
        auto at = [&](int x, int y) {
            Uint32 pixel = 0;
            SDL_Rect one{x, y, 1, 1};
            SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
            return pixel & 0xffffff;
        };
        EXPECT_NEAR(static_cast<int>(at(27, 96) >> 16), 128, 2);  // red at half over black
        EXPECT_EQ(at(27, 96) & 0xffff, 0u);
        EXPECT_EQ(at(81, 96), 0xffffffu);
        EXPECT_EQ(drawer.pictures().stats().uploads, 1u);
        EXPECT_EQ(drawer.counts().pictures, 2);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
}

// The window asks ahead at its own scale: a half-size window makes a
// 200 × 100 point picture 100 × 50 pixels, and the frame that shows it then
// neither decodes nor uploads.
TEST_F(SdlPictures, TheWindowPreparesPicturesAtItsScale) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ofstream(root / "scenes" / "s.json")
        << R"({"scene": "s", "objects": [{"name": "Far", "pos": [5000, 0], "size": [200, 100],
              "image": {"picture": "solid"}}]})";
    std::string why;
    platform::SdlOptions options;
    options.assetRoot = root.string();
    options.scripted = true;
    options.windowWidth = 540;
    options.windowHeight = 960;
    auto window = platform::SdlPlatform::open(options, why);
    ASSERT_NE(window, nullptr) << why;
    {
        auto prefs = engine::makeMemoryPreferences();
        engine::Engine engine(enginetest::probeTypes(), *window, *prefs);
        ASSERT_TRUE(engine.loadSceneNow("s"));
        engine.frame(1.0 / 60);
        engine::GameObject& far = *engine.find("Far");
        engine.preparePictures(far);
        window->pictures().settle();
        const auto made = window->pictures().stats();
        EXPECT_EQ(made.decodes, 1u);
        EXPECT_EQ(made.uploads, 1u);
        far.localPosition = {0, 0, 0};  // into view
        engine.frame(1.0 / 60);
        EXPECT_EQ(window->pictures().stats().decodes, 1u);
        EXPECT_EQ(window->pictures().stats().uploads, 1u);
        const Picture* shown = window->pictures().get("solid", 100, 50);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->width, 100);
        EXPECT_EQ(shown->height, 50);
    }
    window.reset();
}

}  // namespace
