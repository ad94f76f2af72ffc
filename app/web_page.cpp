#include "app/web_page.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "app/game_loop.h"
#include "platform/web/web_exports.h"
#include "platform/web/web_platform.h"
#include "platform/web/web_preferences.h"

namespace {

// emscripten_set_main_loop unwinds the stack of its caller, so everything the
// loop uses lives here, on the heap, for the life of the page.
struct PageRun {
    std::unique_ptr<platform::WebPlatform> platform;
    std::unique_ptr<app::GameRun> run;
    double last = 0;          // ms, the page's clock at the last frame
    double splashCredit = 0;  // s the page showed the splash before the module came, added to the first frame
};
PageRun* page = nullptr;

// A frame as long as the time since the last one, within reason: a tab
// that was in the background comes back one short frame later, not minutes on.
constexpr double kLongestFrame = 0.1;
// The page shows the splash's picture itself while the module downloads
// (index.html); the time it stood counts towards the splash's own wait, so a
// slow network does not make the splash last its wait plus the download.
// Short of the whole wait, so the game's splash is always drawn before it moves on.
constexpr double kLongestSplashCredit = 1.9;

void pageFrame() {
    const double now = emscripten_get_now();
    const double dt = std::min(kLongestFrame, std::max(0.0, (now - page->last) / 1000)) + std::exchange(page->splashCredit, 0.0);
    page->last = now;
    const bool going = app::frame(*page->run->engine, dt);
    platform::noteFrameTime(emscripten_get_now() - now);
    if (!going) {
        platform::exposeToPage(nullptr, nullptr);
        emscripten_cancel_main_loop();
    }
}

}  // namespace

namespace app {

int runPage(const std::string& assets, const std::string& prefsKey) {
    page = new PageRun;
    page->platform = std::make_unique<platform::WebPlatform>(assets);
    platform::WebPlatform& plat = *page->platform;
    auto log = [&plat](const std::string& line) { plat.logLine(line); };
    page->run = createGame(plat, platform::makeWebPreferences(prefsKey, log));
    engine::Engine& engine = *page->run->engine;
    if (!boot(engine)) {
        plat.fail(plat.lastLogLine().empty() ? "the first scene cannot be loaded" : plat.lastLogLine());
        return 1;
    }
    platform::exposeToPage(&plat, &engine);
    page->last = emscripten_get_now();
    if (const double shown = plat.splashShownAt(); shown > 0)
        page->splashCredit = std::clamp((page->last - shown) / 1000, 0.0, kLongestSplashCredit);
    // Never returns: the page's frames run pageFrame from here on.
    emscripten_set_main_loop(pageFrame, 0, true);
    return 0;
}

}  // namespace app
