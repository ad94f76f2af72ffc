#include "platform/sdl/sdl_platform.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/disk/disk_assets.h"
#include "platform/sdl/window_setup.h"
#include "platform/simulated_ads/simulated_ad_sdk.h"

namespace platform {

namespace {

constexpr const char* kTitle = "One Room";

}  // namespace

engine::Result<std::unique_ptr<SdlPlatform>> SdlPlatform::open(const SdlOptions& options) {
#ifdef __GLIBC__
    // Pictures' pixels are megabytes each, made on one thread and let go on
    // another. Left to itself glibc soon serves such sizes from its heaps,
    // which keep what a let-go picture held; mapped whole, they give it back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return engine::Error{SDL_GetError()};
    // Without a display SDL falls back to drawing off screen; that is no window
    // to play in, unless it was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        SDL_Quit();
        return engine::Error{"no display to open a window on"};
    }
    SDL_Point size = portraitWindowSize();
    if (options.windowWidth > 0 && options.windowHeight > 0) size = {options.windowWidth, options.windowHeight};
    SDL_Window* window =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? createRenderer(window) : nullptr;
    if (!renderer) {
        engine::Error why{SDL_GetError()};
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return why;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
    TTF_Init();
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(options, window, renderer));
}

SdlPlatform::SdlPlatform(const SdlOptions& options, SDL_Window* window, SDL_Renderer* renderer)
    : options_(options),
      window_(window),
      renderer_(renderer),
      decoder_(std::make_unique<PictureDecoder>()),
      drawer_(std::make_unique<ListDrawer>(renderer, options.assetRoot, *decoder_)),
      audio_(std::make_unique<SdlAudio>(options.assetRoot)) {
    // A script sees the same device as on the headless player, so it runs alike in both.
    if (options.scripted) return;
    device_.language = deviceLanguage();
    device_.model = deviceModel();
    device_.platform = devicePlatform();
}

SdlPlatform::~SdlPlatform() {
    stats_.reset();
    // Textures go before their renderer, sound before SDL itself.
    drawer_.reset();
    decoder_.reset();
    audio_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

engine::Vec2 SdlPlatform::pixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

WindowGeometry SdlPlatform::geometry() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return WindowGeometry::of({static_cast<float>(w), static_cast<float>(h)}, pixels());
}

void SdlPlatform::pollInput(engine::InputBatch& into) {
    WindowGeometry at = geometry();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT) damaged_ = true;  // exposed, resized, shown: draw afresh
        if (e.type == SDL_RENDER_DEVICE_RESET) {
            // The driver lost every texture: the caches start again.
            drawer_ = std::make_unique<ListDrawer>(renderer_, options_.assetRoot, *decoder_);
            damaged_ = true;
        }
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) at = geometry();
        if (options_.scripted) {
            // The script alone drives the game; only closing the window means anything.
            if (e.type == SDL_QUIT && onClosed_) onClosed_();
            continue;
        }
        if (events_.translate(e, at, into) == EventTranslator::Request::ToggleFullScreen) setFullScreen(!fullScreen_);
    }
    if (into.paused) audio_->pauseAll(true);
    if (into.resumed) audio_->pauseAll(false);
}

void SdlPlatform::present(const engine::Engine& engine) {
    lastDrawn_ = &engine;
    // Nothing to see in the background (mobile systems forbid drawing there),
    // and a frame like the one on screen need not be drawn again.
    const engine::DrawList& list = engine.drawList();
    if (!unseen()) {
        // A picture drawn scaled for want of a better one (the window resized) is drawn again once remade.
        bool sharper = drawer_->pictures().update();
        if (list.digest != onScreen_ || damaged_ || sharper) {
            drawer_->draw(list);
            SDL_RenderPresent(renderer_);
            drawer_->endFrame();
            onScreen_ = list.digest;
            damaged_ = false;
        } else {
            drawer_->pictures().quietFrame();
        }
    }
    if (stats_) {
        const ListDrawer::Counts& c = drawer_->counts();
        stats_->frame(c.pictures + c.placeholders + c.panels + c.texts, drawer_->pictures().stats().decodes);
    }
    audio_->open();  // once the first frame is up
}

void SdlPlatform::preparePictures(const std::vector<engine::PictureRequest>& pictures) {
    drawer_->prepare(pictures, pixels());
}

bool SdlPlatform::screenshot(const std::string& path) {
    if (!lastDrawn_) {
        logLine("shot " + path + ": nothing has been drawn yet");
        return false;
    }
    // The back buffer is undefined after a present, so the frame is drawn again,
    // as the scene is now (a script may have changed it since).
    const engine::DrawList& list = lastDrawn_->rebuildDrawList();
    drawer_->draw(list);
    const int w = static_cast<int>(list.pixels.x), h = static_cast<int>(list.pixels.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) logLine("shot " + path + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

const engine::DeviceInfo& SdlPlatform::deviceInfo() {
    // A script's device is its own; the machine's reachability is watched on a thread.
    if (!options_.scripted) device_.reachable = network_.reachable();
    return device_;
}

std::optional<std::string> SdlPlatform::readAsset(const std::string& name) {
    return platform::readAssetFile(options_.assetRoot, name);
}

std::vector<std::string> SdlPlatform::listAssets(const std::string& folder) {
    return platform::listAssetFolder(options_.assetRoot, folder);
}

bool SdlPlatform::hasPicture(const std::string& name) const {
    return platform::resolvePicture(options_.assetRoot, name).has_value();
}

engine::AdSdk& SdlPlatform::ads() {
    if (!ads_) ads_ = makeSimulatedAdSdk(readAsset("config/settings.json"));
    return *ads_;
}

void SdlPlatform::openUrl(const std::string& url) {
    if (options_.scripted) return;  // scripts record links; they do not open browsers
    if (SDL_OpenURL(url.c_str()) != 0) logLine("link " + url + " cannot be opened: " + SDL_GetError());
}

void SdlPlatform::logLine(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void SdlPlatform::setFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullScreen_ = on;
}

double SdlPlatform::refreshInterval() const {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}

}  // namespace platform
