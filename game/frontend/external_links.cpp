#include "game/frontend/external_links.h"

#include <string>

#include "engine/engine.h"
#include "game/state/settings.h"

namespace game {

void openLink(engine::Engine& run, const char* settingKey) {
    const std::string url = settingText(run, std::string("links/") + settingKey);
    if (!url.empty()) run.openUrl(url);
}

}  // namespace game
