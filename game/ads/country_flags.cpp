#include "game/ads/country_flags.h"

#include <cctype>

#include "engine/engine.h"

namespace game {

std::string flagPicture(engine::Engine& run, std::string_view code, std::vector<std::string>* missing) {
    std::string name = "flags/";
    for (char c : code) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (run.platform().hasPicture(name)) return name;
    if (missing) missing->emplace_back(code);
    return kGenericFlagPicture;
}

std::vector<std::string> flagPictures(engine::Engine& run, const std::vector<std::string_view>& codes) {
    std::vector<std::string> pictures, missing;
    pictures.reserve(codes.size());
    for (std::string_view code : codes) pictures.push_back(flagPicture(run, code, &missing));
    if (!missing.empty()) {
        std::string line = "no flag picture for";
        for (const auto& code : missing) line += " " + code;
        run.logError(line + "; showing the generic flag");
    }
    return pictures;
}

}  // namespace game
