#include "game/frontend/external_links.h"

#include <string>

#include "engine/engine.h"
#include "game/state/settings.h"

namespace game {

void openLink(const char* settingKey) {
    const std::string url = settingText(std::string("links/") + settingKey);
    if (!url.empty()) engine::Engine::current().openUrl(url);
}

}  // namespace game
