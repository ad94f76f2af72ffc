#include "game/frontend/sys_info.h"

#include <array>
#include <string_view>

#include "engine/engine.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 2> kWindowedModels{"Google Pixel 3 XL", "Sharp AQUOS R2"};

}  // namespace

void SysInfo::start() {
    const std::string& model = engine().device().model;
    for (std::string_view windowed : kWindowedModels)
        if (model.find(windowed) != std::string::npos) {
            engine().setFullScreen(false);
            return;
        }
}

}  // namespace game
