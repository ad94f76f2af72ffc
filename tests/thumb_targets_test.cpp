// Every control a player can touch, on every screen of every scene, is at
// least 44 CSS px on a phone 390 px wide (122 canvas points) each way, and
// lies clear of every other control on that screen. Read from the frame's
// own draw list, as touches read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_loop.h"
#include "engine/draw_list.h"
#include "engine/object.h"
#include "game/state/flag_stores.h"
#include "platform/headless/headless_platform.h"
#include "platform/simulated_ads/simulated_ad_sdk.h"

namespace {

constexpr float kThumb = 122;  // 44 CSS px at 1080 / 390 canvas points a pixel

struct Control {
    std::string name;
    engine::Rect rect;
    uint64_t object;
    size_t item;  // its place in the draw list
};

class ThumbTargets : public ::testing::Test {
protected:
    void open(const std::string& scene) {
        run.reset();
        platform.device().platform = "android";  // the back key opens the quit dialogs
        run = app::createGame(platform, engine::makeMemoryPreferences());
        // No adverts fill: the full-screen test adverts would cover every screen.
        if (auto* sdk = dynamic_cast<platform::SimulatedAdSdk*>(&e().ads())) sdk->setFill(false);
        ASSERT_TRUE(app::bootServices(e()));
        ASSERT_TRUE(e().loadSceneNow(scene)) << scene;
        settle(0.2);
    }
    engine::Engine& e() { return *run->engine; }
    void settle(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) app::frame(e(), 1.0 / 60);
    }
    void call(const std::string& type, const std::string& method) {
        engine::HandlerBinding b;
        b.type = type;
        b.method = method;
        const engine::Result<void> called = e().callHandler(b, nullptr, std::nullopt);
        ASSERT_TRUE(called) << type << "." << method << ": " << called.error();
    }

    // The controls a finger can reach now: their touch rects cut to the clip
    // they are drawn in and to the canvas, kept when their centre takes the touch.
    std::vector<Control> reachable() {
        const engine::DrawList& list = e().rebuildDrawList();
        std::vector<Control> out;
        std::vector<engine::Rect> clips{{0, 0, engine::kCanvasWidth, engine::kCanvasHeight}};
        for (const engine::DrawItem& d : list.items) {
            if (d.kind == engine::DrawItem::Kind::Clip) clips.push_back(cut(clips.back(), d.rect));
            if (d.kind == engine::DrawItem::Kind::Unclip && clips.size() > 1) clips.pop_back();
            if (!d.has(engine::DrawItem::kTouch)) continue;
            const engine::GameObject* o = e().findById(d.object);
            if (!o || !(o->button || o->slider || o->dropdown)) continue;
            const engine::Rect r = cut(clips.back(), d.rect);
            if (r.w <= 0 || r.h <= 0) continue;
            if (list.touchedAt({r.x + r.w / 2, r.y + r.h / 2}) != d.object) continue;
            if (std::any_of(out.begin(), out.end(), [&](const Control& c) { return c.name == o->name(); })) continue;
            out.push_back({o->name(), r, d.object, static_cast<size_t>(&d - list.items.data())});
        }
        return out;
    }
    // Where two controls meet behind a third thing that takes the touch (a window
    // over the screen), neither is under the finger there.
    bool hidden(const engine::Rect& where, const Control& a, const Control& b) const {
        const auto& items = run->engine->drawList().items;
        const engine::Vec2 p = where.centre();
        for (size_t k = std::min(a.item, b.item) + 1; k < items.size(); ++k)
            if (items[k].has(engine::DrawItem::kTouch) && items[k].object != a.object &&
                items[k].object != b.object && items[k].rect.contains(p))
                return true;
        return false;
    }
    static engine::Rect cut(const engine::Rect& a, const engine::Rect& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }

    // Notes the faults of the screen as it stands; returns how many controls it has.
    size_t check(const std::string& screen) {
        const std::vector<Control> controls = reachable();
        for (size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            if (c.rect.w < kThumb - 0.5f || c.rect.h < kThumb - 0.5f)
                faults[c.name + " " + std::to_string(int(c.rect.w)) + "x" + std::to_string(int(c.rect.h))] += screen + " ";
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const engine::Rect o = cut(c.rect, controls[j].rect);
                if (o.w > 0.5f && o.h > 0.5f && !hidden(o, c, controls[j]))
                    faults[c.name + " on " + controls[j].name] += screen + " ";
            }
        }
        ++screens;
        return controls.size();
    }

    std::string report() const {
        std::string out;
        for (const auto& [what, where] : faults) out += what + ": " + where.substr(0, 80) + "\n";
        return out;
    }

    platform::HeadlessPlatform platform{{ONEROOM_ASSET_ROOT, true}};
    std::unique_ptr<app::GameRun> run;
    std::map<std::string, std::string> faults;
    int screens = 0;
};

TEST_F(ThumbTargets, ConsentTitleAndEnding) {
    open("gdpr");
    EXPECT_EQ(check("consent"), 3u);  // the country list, OK, the privacy policy
    e().chooseOption(*e().find("CountryList"), 56);  // Germany: inside the consent area
    call("gdprSystem", "Selectbutton");
    settle(0.1);
    check("consent dialog");
    call("gdprSystem", "NoButton");
    settle(0.1);
    check("quit panel");
    for (const char* scene : {"title", "ending1"}) {
        open(scene);
        settle(10);  // past the loading covers
        EXPECT_GE(check(scene), 5u) << scene;
        call("BgmManager", "OpenBgmWindow");
        settle(1);
        check(std::string(scene) + " music");
        call("BgmManager", "CloseBgmWindow");
        settle(1);
        e().queueBackKey();
        settle(0.5);
        EXPECT_GE(check(std::string(scene) + " quit"), 2u) << scene;
    }
    EXPECT_EQ(report(), "");
}

TEST_F(ThumbTargets, EveryViewCloseUpAndWindowOfTheRoom) {
    const auto rules = nlohmann::json::parse(std::ifstream(std::string(ONEROOM_ASSET_ROOT) + "/scenes/room1.rules.json"));
    open("room1");
    for (int n = 1; n <= 10; ++n) game::setFlag(e(), n, true);
    call("MovesWindow", "CloseStory");
    call("MovesWindow", "CloseHowtoplay");
    settle(1);
    const int views = rules["views"];
    for (int view = 1; view <= views; ++view) {
        char name[16];
        std::snprintf(name, sizeof name, "STAGE%03d", view);
        call("Moves", name);
        EXPECT_GE(check("view " + std::to_string(view)), 14u) << view;  // the bars' keys and slots, and a way on
    }
    call("Moves", "STAGE001");
    for (int item = 1; item <= 10; ++item) {
        call("ItemWaku", "ITEM" + std::string(item < 10 ? "0" : "") + std::to_string(item) + "waku");
        settle(0.05);
        check("item " + std::to_string(item) + " selected");
    }
    const std::vector<std::string> closeups = rules["closeups"];  // in strip order
    ASSERT_EQ(closeups.size(), 35u);
    for (const std::string& c : closeups) {
        call("MoveAboutItems", c);
        check("close-up " + c);
    }
    call("ItemWaku", "ITEM_CLOSE");
    for (auto [open, close] : std::vector<std::pair<std::string, std::string>>{
             {"MenuOpen", "MenuClose"}, {"OpenHowtoplay", "CloseHowtoplay"}, {"HINTOpen", "HINTClose"},
             {"SNSOpen", "SNSClose"}, {"TitleOP", "TitleCL"}}) {
        call("MovesWindow", open);
        settle(1);
        check(open);
        call("MovesWindow", close);
        settle(1);
    }
    call("BgmManager", "OpenBgmWindow");
    settle(1);
    check("music");
    call("BgmManager", "CloseBgmWindow");
    settle(1);
    e().queueBackKey();
    settle(0.5);
    EXPECT_GE(check("quit"), 2u);
    EXPECT_GT(screens, 250);
    EXPECT_EQ(report(), "");
}

}  // namespace
