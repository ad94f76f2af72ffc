#include "tools/soak/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "game/game.h"
#include "game/room/view_strip.h"
#include "game/state/flag_stores.h"
#include "platform/simulated_ads/simulated_ad_sdk.h"
#include "tools/soak/invariants.h"

namespace soak {
namespace {

constexpr std::array kLanguages = {"English", "Japanese", "Korean", "French"};

std::string point(engine::Vec2 p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f %.0f", p.x, p.y);
    return buf;
}

}  // namespace

Monkey::Monkey(const std::string& assets, uint64_t seed, size_t historyLength, std::vector<std::string> walkthrough,
               std::string room)
    : rng_(seed), historyLength_(historyLength), assets_(assets), room_(std::move(room)),
      scenes_{"splash", "gdpr", "title", room_, "ending1"}, prefs_(engine::makeMemoryPreferences()),
      invariants_(std::make_unique<Invariants>()) {
    for (auto& line : walkthrough) {
        const std::string word = line.substr(0, line.find(' '));
        if (word == "tap" || word == "frames" || word == "seconds" || word == "load") walkthrough_.push_back(line);
    }
    platform_ = std::make_unique<platform::HeadlessPlatform>(platform::HeadlessOptions{assets_, true});
    platform_->device().platform = "android";  // the back key means something there
}

Monkey::~Monkey() = default;

const std::string& Monkey::scene() const { return run_->engine->sceneName(); }

bool Monkey::start() {
    run_ = app::createGame(*platform_, std::move(prefs_));
    run_->engine->trace().enabled = true;  // error lines reach the invariants through it
    note("boot");
    return app::boot(*run_->engine, room_);
}

void Monkey::restart() {
    prefs_ = std::move(run_->prefs);
    run_.reset();
    const engine::DeviceInfo device = platform_->device();
    platform_ = std::make_unique<platform::HeadlessPlatform>(platform::HeadlessOptions{assets_, true});
    platform_->device() = device;
    ++counts_.restarts;
    paused_ = false;
    holding_ = false;
    plan_.clear();
    note("# the app quit; it starts again on the same preferences");
    start();
}

void Monkey::note(std::string line) {
    if (idle_) history_.push_back("frames " + std::to_string(idle_));
    idle_ = 0;
    history_.push_back(std::move(line));
    while (history_.size() > historyLength_) history_.pop_front();
}

std::string Monkey::history() const {
    std::string out;
    for (const auto& line : history_) out += line + '\n';
    if (idle_) out += "frames " + std::to_string(idle_) + '\n';
    return out;
}

uint64_t Monkey::waitFrames() {
    // Mostly quick taps, now and then a pause long enough for a fade or an animation to finish.
    const uint64_t r = roll(100);
    return r < 70 ? 1 + roll(15) : r < 95 ? 15 + roll(105) : 120 + roll(300);
}

void Monkey::tapSomething() {
    engine::Engine& e = *run_->engine;
    const engine::DrawList& list = e.rebuildDrawList();
    // Pick among what takes touches and lies on the canvas; one time in twenty anywhere at all.
    std::vector<engine::Rect> targets;
    for (const engine::DrawItem& item : list.items) {
        if (!item.has(engine::DrawItem::kTouch)) continue;
        engine::Rect r = item.rect;
        const float x0 = std::max(r.x, 0.f), y0 = std::max(r.y, 0.f);
        const float x1 = std::min(r.x + r.w, engine::kCanvasWidth), y1 = std::min(r.y + r.h, engine::kCanvasHeight);
        if (x1 - x0 >= 1 && y1 - y0 >= 1) targets.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    engine::Rect area{0, 0, engine::kCanvasWidth, engine::kCanvasHeight};
    if (!targets.empty() && roll(20) != 0) area = targets[roll(targets.size())];
    // Whole points, so that the history's tap lines replay the very same touches.
    auto inside = [&](const engine::Rect& r) {
        return engine::Vec2{std::ceil(r.x + static_cast<float>(roll(static_cast<uint64_t>(r.w)))),
                            std::ceil(r.y + static_cast<float>(roll(static_cast<uint64_t>(r.h))))};
    };
    const engine::Vec2 p = inside(area);
    const engine::GameObject* hit = e.hitTest(p);
    const std::string what = hit ? "  # " + hit->name() : "  # nothing";
    if (roll(20) == 0) {
        // Pressed and held: the pressed look lasts, and the game may change scene under the finger.
        e.queuePointer({engine::PointerEvent::Kind::Down, p});
        holding_ = true;
        liftPoint_ = roll(2) ? p : inside({0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
        liftAt_ = counts_.frames + 1 + roll(90);
        ++counts_.holds;
        note("# press " + point(p) + what + ", lift at " + point(liftPoint_) + " in " +
             std::to_string(liftAt_ - counts_.frames) + " frames");
        return;
    }
    if (roll(10) == 0) {
        // A drag: sliders follow it, drop-down lists scroll with it.
        const engine::Vec2 q = inside({0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
        e.queuePointer({engine::PointerEvent::Kind::Down, p});
        e.queuePointer({engine::PointerEvent::Kind::Move, q});
        e.queuePointer({engine::PointerEvent::Kind::Up, q});
        ++counts_.drags;
        note("# drag " + point(p) + " to " + point(q) + what);
        return;
    }
    e.queuePointer({engine::PointerEvent::Kind::Down, p});
    e.queuePointer({engine::PointerEvent::Kind::Up, p});
    ++counts_.taps;
    note("tap " + point(p) + what);
}

void Monkey::act() {
    engine::Engine& e = *run_->engine;
    if (paused_) {
        // A phone in the background gets no touches: it only comes back.
        e.setPaused(false);
        paused_ = false;
        note("resume");
        return;
    }
    const uint64_t r = roll(1000);
    if (r < 900) {
        tapSomething();
    } else if (r < 925) {
        e.queueBackKey();
        ++counts_.backs;
        note("back");
    } else if (r < 945) {
        e.setPaused(true);
        paused_ = true;
        ++counts_.pauses;
        note("pause");
    } else if (r < 965) {
        const bool on = !platform_->device().reachable;
        platform_->device().reachable = on;
        e.pollDevice();
        ++counts_.networkChanges;
        note(on ? "net on" : "net off");
    } else if (r < 975) {
        const char* language = kLanguages[roll(kLanguages.size())];
        platform_->device().language = language;
        e.pollDevice();
        ++counts_.languageChanges;
        note(std::string("language ") + language);
    } else if (r < 985) {
        if (auto* sdk = dynamic_cast<platform::SimulatedAdSdk*>(&e.ads())) {
            if (roll(3) == 0) {
                const double seconds = static_cast<double>(roll(31)) / 10;
                sdk->setLoadSeconds(seconds);
                note("ads delay " + std::to_string(seconds).substr(0, 3));
            } else {
                const bool fill = roll(2) == 0;
                sdk->setFill(fill);
                note(fill ? "ads fill on" : "ads fill off");
            }
            ++counts_.fillChanges;
        }
    } else if (!walkthrough_.empty() && roll(2) == 0) {
        // Some way into a whole game, then on at random from there.
        const size_t length = 1 + roll(walkthrough_.size());
        plan_.assign(walkthrough_.begin(), walkthrough_.begin() + static_cast<std::ptrdiff_t>(length));
        ++counts_.walks;
        note("# the walkthrough's first " + std::to_string(length) + " lines");
        followPlan();
    } else {
        const std::string& scene = scenes_[roll(scenes_.size())];
        ++counts_.sceneJumps;
        note("load " + scene);
        if (app::bootServices(e, room_)) e.loadSceneNow(scene);
    }
}

void Monkey::measureReach() {
    engine::Engine& e = *run_->engine;
    if (!sceneFrames_ || e.sceneName() != lastScene_) {
        lastScene_ = e.sceneName();
        sceneFrames_ = &reach_.sceneFrames[lastScene_];
    }
    ++*sceneFrames_;
    if (game::FlagManager* progress = game::FlagManager::Peek(e)) {
        const auto& f = progress->flags;
        for (size_t i = 0; i < f.size(); ++i)
            if (f[i]) reach_.flags.insert(static_cast<int>(i));
        int inHand = 0;
        for (int n = 1; n <= 10; ++n) inHand += f[n] && !f[20 + n];
        if (inHand >= 2 && e.sceneName() == room_) ++reach_.severalInHand;
    }
    if (const engine::GameObject* strip = e.find("PanelRooms"))
        reach_.views.insert(static_cast<int>(-strip->localPosition.x / game::kViewPitch) + 1);
    if (const engine::GameObject* strip = e.find("PanelItems"); strip && strip->localPosition.x >= 0)
        reach_.closeups.insert(static_cast<int>(strip->localPosition.x / game::kViewPitch));
}

// One line of the walkthrough: a tap or a load now, or a wait.
void Monkey::followPlan() {
    engine::Engine& e = *run_->engine;
    const std::string line = plan_.front();
    plan_.pop_front();
    note(line);
    const std::string word = line.substr(0, line.find(' '));
    const std::string arg = line.substr(line.find(' ') + 1);
    nextAction_ = counts_.frames;
    if (word == "frames") {
        nextAction_ += std::stoull(arg);
    } else if (word == "seconds") {
        nextAction_ += static_cast<uint64_t>(std::ceil(std::stod(arg) / e.deltaTime()));
    } else if (word == "load") {
        if (app::bootServices(e, room_)) e.loadSceneNow(arg);
    } else if (const engine::GameObject* o = e.find(arg); o && o->activeInHierarchy()) {
        const engine::Vec2 p = o->canvasRect().centre();
        e.queuePointer({engine::PointerEvent::Kind::Down, p});
        e.queuePointer({engine::PointerEvent::Kind::Up, p});
    } else {
        plan_.clear();  // the game went elsewhere: play on at random
    }
}

std::string Monkey::frame() {
    if (holding_ && counts_.frames >= liftAt_) {
        run_->engine->queuePointer({engine::PointerEvent::Kind::Up, liftPoint_});
        holding_ = false;
        note("# lift at " + point(liftPoint_));
    } else if (!holding_ && counts_.frames >= nextAction_) {
        if (!plan_.empty()) {
            followPlan();
        } else {
            act();
            if (plan_.empty() || nextAction_ <= counts_.frames) nextAction_ = counts_.frames + waitFrames();
        }
    }
    engine::Engine& e = *run_->engine;
    app::frame(e, e.deltaTime());
    ++counts_.frames;
    ++idle_;
    // The scripted player's channels, emptied so a long run holds nothing back.
    for (const char* channel : {"sounds", "links", "fades", "loads", "ads", "quit"})
        if (e.trace().peek(channel)) e.trace().take(channel);
    std::string fault = invariants_->check(e);
    if (counts_.frames % 16 == 0) measureReach();  // a sample is enough to tell how far the run got
    if (fault.empty() && e.quitRequested()) restart();
    return fault;
}

}  // namespace soak
