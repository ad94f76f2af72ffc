#include "platform/web/web_platform.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <string_view>

#include "engine/engine.h"
#include "engine/letterbox.h"
#include "platform/disk/disk_assets.h"
#include "platform/simulated_ads/simulated_ad_sdk.h"

namespace {

EM_JS(void, page_layout, (const char* layout), {
    if (Module.page) Module.page.layout(JSON.parse(UTF8ToString(layout)));
});
EM_JS(void, page_draw, (const platform::PageItem* items, int count, float x, float y, float w, float h),
      { Module.page.draw(HEAPU8, items, count, x, y, w, h); });
EM_JS(void, page_prepare, (const char* name, int length, float w, float h),
      { Module.page.prepare(UTF8ToString(name, length), w, h); });
EM_JS(void, page_scene, (const char* name), { Module.page.scene(UTF8ToString(name)); });
EM_JS(void, page_open, (const char* url), { Module.page.openUrl(UTF8ToString(url)); });
EM_JS(void, page_quit, (), { Module.page.quit(); });
EM_JS(void, page_fail, (const char* why), { Module.page.quit(UTF8ToString(why)); });
// A malloc'd copy of what the browser says of itself.
EM_JS(char*, page_language, (), {
    const s = (typeof navigator !== 'undefined' && navigator.language) || 'en';
    const n = lengthBytesUTF8(s) + 1, out = _malloc(n);
    stringToUTF8(s, out, n);
    return out;
});
EM_JS(int, page_is_android, (), { return typeof navigator !== 'undefined' && /Android/.test(navigator.userAgent) ? 1 : 0; });
EM_JS(float, page_width, (), { return Module.page ? Module.page.pixels()[0] : 1080; });
EM_JS(float, page_height, (), { return Module.page ? Module.page.pixels()[1] : 1920; });
EM_JS(int, page_hidden, (), { return typeof document !== 'undefined' && document.hidden ? 1 : 0; });
EM_JS(double, page_splash_shown_at, (), { return Module.page ? Module.page.splashShownAt() : 0; });
EM_JS(int, page_online, (), { return typeof navigator === 'undefined' || navigator.onLine !== false ? 1 : 0; });

// The game's languages by the primary subtag of the browser's language tag ("ja-JP", "ko").
std::string languageOfTag(std::string_view tag) {
    const std::string_view primary = tag.substr(0, tag.find('-'));
    if (primary == "ja") return "Japanese";
    if (primary == "ko") return "Korean";
    return "English";
}

}  // namespace

namespace platform {

WebPlatform::WebPlatform(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {
    char* tag = page_language();
    device_.language = languageOfTag(tag ? tag : "en");
    std::free(tag);
    // On an Android phone the back button means what it means in the app there.
    device_.platform = page_is_android() ? "android" : "web";
    device_.model = "Browser";
    device_.reachable = page_online() != 0;
    resized({page_width(), page_height()});
    hidden_ = page_hidden() != 0;  // a page opened in a background tab starts out of sight
    // The site lists the pictures it ships; the page cannot look for a file.
    if (auto list = readAsset("pictures.txt")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const size_t end = std::min(rest.find('\n'), rest.size());
            if (end > 0) pictures_.emplace(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    page_layout(pageItemLayout().c_str());
    items_.reserve(512);
}

WebPlatform::~WebPlatform() = default;

void WebPlatform::pollInput(engine::InputBatch& into) {
    // Copied, not moved, so the queue keeps its storage: an idle frame allocates nothing.
    into.pointers.insert(into.pointers.end(), input_.pointers.begin(), input_.pointers.end());
    into.backKey = into.backKey || input_.backKey;
    into.paused = into.paused || input_.paused;
    into.resumed = into.resumed || input_.resumed;
    input_.pointers.clear();
    input_.backKey = input_.paused = input_.resumed = false;
}

void WebPlatform::pointer(engine::PointerEvent::Kind kind, engine::Vec2 pixel) {
    const engine::Letterbox box = engine::Letterbox::fit(pixels_.x, pixels_.y);
    input_.pointers.push_back({kind, box.toCanvas(pixel)});
}

void WebPlatform::visibility(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    (hidden ? input_.paused : input_.resumed) = true;
    damaged_ = true;
}

void WebPlatform::resized(engine::Vec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return;
    pixels_ = pixels;
    damaged_ = true;
}

void WebPlatform::present(const engine::Engine& engine) {
    const engine::DrawList& list = engine.drawList();
    // Nothing is seen in the background, and a frame like the one on the canvas need not be drawn again.
    if (hidden_ || (list.digest == onScreen_ && !damaged_)) return;
    const engine::Letterbox box = engine::Letterbox::fit(list.pixels.x, list.pixels.y);
    items_.clear();
    for (const engine::DrawItem& d : list.items) items_.push_back(pageItem(d, box));
    // The page fetches what the first screens do not need once it knows they are done.
    if (engine.sceneName() != shownScene_) {
        shownScene_ = engine.sceneName();
        page_scene(shownScene_.c_str());
    }
    const engine::Rect canvas = box.canvasPixels();
    page_draw(items_.data(), static_cast<int>(items_.size()), canvas.x, canvas.y, canvas.w, canvas.h);
    onScreen_ = list.digest;
    damaged_ = false;
}

void WebPlatform::preparePictures(const std::vector<engine::PictureRequest>& pictures) {
    const float scale = engine::canvasScale(pixels_);
    for (const engine::PictureRequest& p : pictures)
        page_prepare(p.picture.data(), static_cast<int>(p.picture.size()), p.size.x * scale, p.size.y * scale);
}

std::optional<std::string> WebPlatform::readAsset(const std::string& name) {
    return platform::readAssetFile(assetRoot_, name);
}

std::vector<std::string> WebPlatform::listAssets(const std::string& folder) {
    return platform::listAssetFolder(assetRoot_, folder);
}

bool WebPlatform::hasPicture(const std::string& name) const { return pictures_.contains(name); }

engine::AdSdk& WebPlatform::ads() {
    if (!ads_) ads_ = makeSimulatedAdSdk(readAsset("config/settings.json"));
    return *ads_;
}

void WebPlatform::openUrl(const std::string& url) { page_open(url.c_str()); }

void WebPlatform::quit() { page_quit(); }

void WebPlatform::logLine(const std::string& line) {
    lastLog_ = line;
    std::fprintf(stderr, "%s\n", line.c_str());
}

void WebPlatform::fail(const std::string& why) { page_fail(why.c_str()); }

double WebPlatform::splashShownAt() const { return page_splash_shown_at(); }

}  // namespace platform
