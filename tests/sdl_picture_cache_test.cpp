// Pictures for the window: found by name (WebP, PNG, SVG), made on workers
// ahead of need or at once when needed now (the frame's own before those
// asked for ahead), made again for a new size, held within a budget in bytes,
// decoded into buffers used again, and tinted while drawn. On SDL's software
// renderer over a plain surface: no window needed.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <webp/encode.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/draw_list_builder.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/picture_files.h"
#include "platform/sdl/picture_pixels.h"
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

// A w × h WebP of one colour (ARGB), lossless or lossy (lossy has no transparency).
void writeWebp(const fs::path& path, int w, int h, Uint32 argb, bool lossless) {
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), argb);
    uint8_t* out = nullptr;
    const auto* bgra = reinterpret_cast<const uint8_t*>(pixels.data());  // little-endian words are B, G, R, A
    size_t size = lossless ? WebPEncodeLosslessBGRA(bgra, w, h, w * 4, &out) : WebPEncodeBGRA(bgra, w, h, w * 4, 95, &out);
    ASSERT_GT(size, 0u);
    writeFile(path, out, size);
    WebPFree(out);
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
        writeWebp(art / "lossy.webp", 64, 48, 0xff2080c0, false);
        writeWebp(art / "see.webp", 64, 48, 0x80ff0000, true);
        target = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        cache.reset();
        decoder.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    PictureCache& make(size_t budget = PictureCache::kDefaultBudget, int workers = 1) {
        cache.reset();
        decoder = std::make_unique<platform::PictureDecoder>(workers);
        cache = std::make_unique<PictureCache>(renderer, root.string(), *decoder, budget);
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
    std::unique_ptr<platform::PictureDecoder> decoder;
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

// WebP straight through libwebp: at its own size or scaled, on this thread
// or a worker, its transparency told apart, in SDL's byte order.
TEST_F(SdlPictures, WebpIsDecodedAtTheSizeShown) {
    const struct {
        const char* name;
        int w, h;
        Uint32 over;  // drawn over black
        bool opaque;
    } cases[] = {
        {"lossy", 64, 48, 0x2080c0, true},
        {"lossy", 32, 24, 0x2080c0, true},
        {"see", 64, 48, 0x800000, false},
        {"see", 100, 75, 0x800000, false},
    };
    for (const auto& c : cases) {
        for (bool ahead : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << c.w << (ahead ? " made ahead" : ""));
            PictureCache& pictures = make();
            if (ahead) {
                pictures.prepare(c.name, c.w, c.h);
                pictures.settle();
            }
            const Picture* p = pictures.get(c.name, c.w, c.h);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->width, c.w);
            EXPECT_EQ(p->height, c.h);
            EXPECT_EQ(p->opaque, c.opaque);
            const Uint32 got = drawn(*p);
            for (int shift : {16, 8, 0})
                EXPECT_NEAR(static_cast<int>((got >> shift) & 0xff), static_cast<int>((c.over >> shift) & 0xff), 3) << shift;
        }
    }
}

// The buffers of one picture serve the next: a warm decode asks for no new
// memory. Scaled by SDL from a scratch at the file's size, or by libwebp as it
// decodes (the main thread's first picture), the colours come out the same.
TEST(SdlPixels, AreMadeIntoTheBuffersOfThePictureBefore) {
    const fs::path dir = fs::temp_directory_path() / ("oneroom-pixels-" + std::to_string(getpid()));
    writeWebp(dir / "a.webp", 64, 48, 0xff102030, false);
    writeWebp(dir / "b.webp", 64, 48, 0xff405060, true);
    for (bool roomy : {true, false}) {
        SCOPED_TRACE(roomy ? "via the scratch" : "scaled by libwebp");
        platform::DecodeScratch scratch;
        scratch.roomy = roomy;
        platform::Pixels pixels;
        platform::makePixels({{(dir / "a.webp").string(), false}, 32, 24}, scratch, pixels);
        ASSERT_TRUE(pixels.made()) << pixels.error;
        const uint32_t* out = pixels.argb.data();
        const uint32_t* full = scratch.full.data();
        EXPECT_EQ(full != nullptr, roomy);
        platform::makePixels({{(dir / "b.webp").string(), false}, 30, 20}, scratch, pixels);
        ASSERT_TRUE(pixels.made()) << pixels.error;
        EXPECT_EQ(pixels.argb.data(), out);
        EXPECT_EQ(scratch.full.data(), full);
        EXPECT_EQ(pixels.argb.data()[0], 0xff405060u);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The picture a frame shows never waits behind those asked for ahead: with
// no worker free, it is made at once and none of theirs is made for it.
TEST_F(SdlPictures, TheShownPictureIsMadeBeforeThoseAskedForAhead) {
    PictureCache& pictures = make(PictureCache::kDefaultBudget, 0);  // no workers: nothing begins behind the test's back
    for (int i = 0; i < 4; ++i) pictures.prepare("p" + std::to_string(i), 40, 30);
    pictures.endFrame();
    pictures.quietFrame();  // asking nothing new, it sends them to the workers
    EXPECT_TRUE(pictures.holds("p3"));
    pictures.need("solid", 40, 30);
    const Picture* shown = pictures.get("solid", 40, 30);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(drawn(*shown), 0x804020u);
    EXPECT_EQ(pictures.stats().decodes, 1u);
    // One of them shown after all goes first too; the others still wait.
    pictures.need("p2", 40, 30);
    const Picture* p2 = pictures.get("p2", 40, 30);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(drawn(*p2), 2u);
    EXPECT_EQ(pictures.stats().decodes, 2u);
    EXPECT_EQ(pictures.stats().waits, 1u);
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

    // Asked for ahead and needed in the frame that asked: made there, and the ask forgotten.
    pictures.prepare("clear", 40, 30);
    ASSERT_NE(pictures.get("clear", 40, 30), nullptr);
    pictures.endFrame();
    pictures.settle();
    EXPECT_EQ(pictures.stats().decodes, 2u);
    EXPECT_EQ(pictures.stats().waits, 0u);
    // Asked for, sent to the workers by a frame that asked nothing new, then
    // needed: waited for (or taken back), never made twice.
    pictures.prepare("p1", 40, 30);
    pictures.endFrame();
    pictures.endFrame();
    ASSERT_NE(pictures.get("p1", 40, 30), nullptr);
    pictures.settle();
    EXPECT_EQ(pictures.stats().decodes, 3u);
    EXPECT_EQ(pictures.stats().waits, 1u);

    // Without making ahead, asking does nothing.
    pictures.decodeAhead(false);
    pictures.prepare("p0", 40, 30);
    pictures.settle();
    EXPECT_EQ(pictures.stats().decodes, 3u);
}

// What one frame asks for ahead and the next replaces by asking for other
// pictures is never made: that view was gone before its neighbours mattered.
TEST_F(SdlPictures, AsksReplacedByTheNextFramesAreNeverMade) {
    PictureCache& pictures = make();
    pictures.prepare("p0", 40, 30);
    pictures.endFrame();
    pictures.prepare("p1", 40, 30);
    pictures.prepare("p2", 40, 30);
    pictures.endFrame();
    pictures.quietFrame();
    pictures.settle();
    EXPECT_FALSE(pictures.holds("p0"));
    EXPECT_TRUE(pictures.holds("p1"));
    EXPECT_TRUE(pictures.holds("p2"));
    EXPECT_EQ(pictures.stats().decodes, 2u);
}

// More asked for than the workers keep waiting: the oldest requests give way,
// and each picture is still made exactly once, ahead or when needed.
TEST_F(SdlPictures, ManyAskedForAheadAtOnceAreEachMadeOnce) {
    for (int i = 0; i < 40; ++i) writePng(root / "art" / "many" / (std::to_string(i) + ".png"), 8, 8, 0xff000000u + i);
    PictureCache& pictures = make();
    for (int i = 0; i < 40; ++i) pictures.prepare("many/" + std::to_string(i), 8, 8);
    pictures.endFrame();
    pictures.endFrame();
    // Then a frame needs them all: the workers and this thread share them out.
    for (int i = 0; i < 40; ++i) pictures.need("many/" + std::to_string(i), 8, 8);
    for (int i = 0; i < 40; ++i) {
        const Picture* p = pictures.get("many/" + std::to_string(i), 8, 8);
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(drawn(*p), static_cast<Uint32>(i));
    }
    pictures.settle();
    EXPECT_EQ(pictures.stats().decodes, 40u);
    EXPECT_EQ(pictures.stats().uploads, 40u);
}

// No decoded copy is kept: a new size is decoded again from the file, on a
// worker, and the old texture is drawn scaled meanwhile. An SVG is drawn anew
// to cover its new box.
TEST_F(SdlPictures, ANewSizeIsDecodedAgainWhileTheOldOneIsShown) {
    const struct {
        const char* name;
        Uint32 colour;
    } cases[] = {{"solid", 0x804020}, {"shape", 0x00ff00}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureCache& pictures = make();
        ASSERT_NE(pictures.get(c.name, 40, 30), nullptr);
        pictures.endFrame();
        pictures.resized();
        const Picture* meanwhile = pictures.get(c.name, 80, 60);
        ASSERT_NE(meanwhile, nullptr);  // no hole: the old texture, drawn scaled
        EXPECT_EQ(meanwhile->width, 40);
        pictures.endFrame();
        pictures.settle();
        EXPECT_TRUE(pictures.update());  // worth drawing again
        EXPECT_FALSE(pictures.update());
        const Picture* remade = pictures.get(c.name, 80, 60);
        EXPECT_EQ(remade->width, 80);
        EXPECT_EQ(remade->height, 60);
        EXPECT_EQ(drawn(*remade), c.colour);
        EXPECT_EQ(pictures.stats().decodes, 2u);
        EXPECT_EQ(pictures.stats().uploads, 2u);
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

TEST_F(SdlPictures, TheBudgetLetsGoOfTheLeastRecentlyShown) {
    const size_t one = 40 * 30 * 4;  // a texture
    PictureCache& pictures = make(2 * one + 100);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(pictures.get("p" + std::to_string(i), 40, 30), nullptr);
        pictures.endFrame();
        EXPECT_LE(pictures.bytes(), pictures.budget()) << i;
    }
    // Off screen, p0 to p2 went.
    EXPECT_EQ(pictures.stats().decodes, 5u);
    EXPECT_EQ(pictures.stats().evictions, 3u);
    for (const char* held : {"p4", "p3"}) ASSERT_NE(pictures.get(held, 40, 30), nullptr);
    EXPECT_EQ(pictures.stats().decodes, 5u);
    pictures.endFrame();
    pictures.endFrame();  // a frame that showed neither
    // Let go, then asked for ahead again: made on a worker, not in the frame
    // that shows it. p4, shown longest ago, gives way, its texture reused.
    EXPECT_FALSE(pictures.holds("p1"));
    pictures.prepare("p1", 40, 30);
    pictures.settle();
    EXPECT_EQ(pictures.stats().decodes, 6u);
    EXPECT_FALSE(pictures.holds("p4"));
    EXPECT_TRUE(pictures.holds("p3"));
    EXPECT_EQ(drawn(*pictures.get("p1", 40, 30)), 1u);
    EXPECT_EQ(pictures.stats().decodes, 6u);
    EXPECT_EQ(pictures.stats().waits, 0u);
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
        platform::PictureDecoder workers(1);
        platform::ListDrawer drawer(r, assets.string(), workers);
        engine::DrawList list;
        engine::buildDrawListFromTree(list, world.engine().roots(), {}, {108, 192});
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
    platform::SdlOptions options;
    options.assetRoot = root.string();
    options.scripted = true;
    options.windowWidth = 540;
    options.windowHeight = 960;
    auto opened = platform::SdlPlatform::open(options);
    ASSERT_TRUE(opened) << opened.error();
    std::unique_ptr<platform::SdlPlatform> window = *std::move(opened);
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
        far.setLocalPosition({0, 0, 0});  // into view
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
