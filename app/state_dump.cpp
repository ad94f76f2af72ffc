/*
 * Builds the JSON picture of the game that the script player prints, compares and narrates.
 * stateDump reads the managers through Peek and reports a missing one as an empty list, null or
 * false, so the keys stay the same in every scene. The caller's take flag decides whether the
 * trace channels are emptied or only read.
 */
#include "app/state_dump.h"

#include <climits>
#include <cmath>

#include "game/frontend/fade_manager.h"
#include "game/inventory/closeup_strip.h"
#include "game/room/room_rules.h"
#include "game/room/view_strip.h"
#include "game/sound/bgm_manager.h"
#include "game/state/flag_stores.h"

namespace app {

using nlohmann::json;

namespace {

// A missing store gives the same empty list as a store with no flag set.
json flagList(const std::vector<bool>* flags) {
    json out = json::array();
    if (flags)
        for (size_t i = 0; i < flags->size(); ++i)
            if ((*flags)[i]) out.push_back(i);
    return out;
}

// n while the strip sits exactly at its place for n, else null.
json stripIndex(const engine::GameObject* strip, float pitch, int first, int last, bool negative) {
    if (!strip) return nullptr;
    const engine::Vec3 p = strip->localPosition;
    // Views count from 1 and lie at negative x, close-ups count from 0 at positive x. With a pitch
    // of 100, x = -200 is 2 steps and view 3; x = -250, in the middle of a slide, is 2.5 steps and
    // gives null.
    if (p.y != 0 || p.z != 0) return nullptr;
    float steps = (negative ? -p.x : p.x) / pitch;
    float whole = std::round(steps);
    if (whole != steps) return nullptr;
    int n = static_cast<int>(whole) + (negative ? 1 : 0);
    if (n < first || n > last) return nullptr;
    return n;
}

// Six decimals hide the error of summed frame times: 0.30000000000000004 becomes 0.3.
double rounded(double t) { return std::round(t * 1e6) / 1e6; }

}  // namespace

json stateDump(engine::Engine& e, bool take) {
    auto channel = [&](const char* name) -> json {
        if (take) return e.trace().take(name);
        const json* j = e.trace().peek(name);
        return j ? *j : json::array();
    };
    game::FlagManager* progress = game::FlagManager::Peek(e);
    game::GdManager* consent = game::GdManager::Peek(e);
    game::FadeManager* fade = game::FadeManager::Peek(e);
    game::BgmManager* music = game::BgmManager::Peek(e);

    json d;
    d["scene"] = e.sceneName();
    d["time"] = rounded(e.time());
    d["flags"] = flagList(progress ? &progress->flags : nullptr);
    d["consent"] = flagList(consent ? &consent->flags : nullptr);
    // A room's rules say how many views and close-ups it has; a scene without them has no bound.
    const game::RoomRules* room = game::roomRules(e.run());
    const int lastView = room ? room->views : INT_MAX;
    // Close-ups start at 0, so the last is the count minus one; a room with none gets -1, and
    // every position gives null.
    const int lastCloseup = room ? static_cast<int>(room->closeups.size()) - 1 : INT_MAX;
    d["view"] = stripIndex(e.find("PanelRooms"), game::kViewPitch, 1, lastView, true);
    d["closeup"] = stripIndex(e.find("PanelItems"), game::kCloseupPitch, 0, lastCloseup, false);
    d["sounds"] = channel("sounds");
    if (music && music->AudioSource_BGM && music->AudioSource_BGM->audio) {
        const auto& a = *music->AudioSource_BGM->audio;
        d["music"] = {{"playing", a.playing}, {"volume", a.volume}};
    } else {
        d["music"] = nullptr;
    }
    d["links"] = channel("links");
    d["fades"] = channel("fades");
    d["loads"] = channel("loads");
    d["ads"] = channel("ads");
    d["fading"] = fade ? fade->fading() : false;
    d["quit"] = e.quitRequested();
    d["log"] = channel("log");
    // The quit key above comes from the engine, so this channel is only emptied along with the
    // others.
    if (take) e.trace().take("quit");
    return d;
}

}  // namespace app
