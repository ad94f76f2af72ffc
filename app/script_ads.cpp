#include "app/script_ads.h"

#include "app/script_player.h"
#include "engine/engine.h"
#include "platform/simulated_ads/simulated_ad_sdk.h"

namespace app {

void addAdCommands(ScriptPlayer& player, engine::Engine& engine) {
    player.addCommand("ads", [&engine](const ScriptPlayer::Args& a, const std::string&) {
        const char* usage = "usage: ads fill on|off | ads delay S | ads close";
        if (a.empty()) ScriptPlayer::fail(usage);
        auto* sdk = dynamic_cast<platform::SimulatedAdSdk*>(&engine.ads());
        if (!sdk) ScriptPlayer::fail("ads: the advertising SDK in use is not the simulated one");
        if (a[0] == "fill" && a.size() == 2) {
            sdk->setFill(parseOnOff(a[1]));
        } else if (a[0] == "delay" && a.size() == 2) {
            double seconds = parseNumber(a[1], "ads delay");
            if (seconds < 0) ScriptPlayer::fail("ads delay: S must not be negative");
            sdk->setLoadSeconds(seconds);
        } else if (a[0] == "close" && a.size() == 1) {
            if (!sdk->closeFullScreen()) ScriptPlayer::fail("ads close: no full-screen advert is showing", 1);
        } else {
            ScriptPlayer::fail(usage);
        }
    });
}

}  // namespace app
