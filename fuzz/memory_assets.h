#pragma once
// The game's assets held in memory for fuzzing: the real scene folder and
// settings, read once from the source tree, with one file replaced by the
// fuzzer's bytes. Pictures are known by name only, so a run touches no disk.
// A run makes a platform of its own over the shared files, as a launch of the
// game would: nothing one run does to the device or the adverts reaches the next.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace fuzz {

// Asset texts by name and the picture names, as the game's folder holds them.
using Files = std::map<std::string, std::string>;
struct AssetFiles {
    Files files;
    std::set<std::string> pictures;
};

// The real assets, read on first use.
const AssetFiles& realAssets();
// The real assets with the test fixtures' small room as the room
// scene: loading the real one takes a tenth of a second under the sanitizers.
const AssetFiles& smallRoomAssets();

class MemoryAssets : public platform::HeadlessPlatform {
public:
    explicit MemoryAssets(const AssetFiles& base = realAssets());

    // Replaces (or adds) asset name with bytes for this platform's life.
    void put(const std::string& name, std::string bytes) { changed_[name] = std::move(bytes); }
    // The scene listing then shows only these.
    void listOnly(std::vector<std::string> sceneFiles) { listed_ = std::move(sceneFiles); }

    std::optional<std::string> readAsset(const std::string& name) override;
    std::vector<std::string> listAssets(const std::string& folder) override;
    bool hasPicture(const std::string& name) const override;
    void logLine(const std::string&) override {}

private:
    const AssetFiles& base_;
    Files changed_;
    std::vector<std::string> listed_;
};

// The scene name a fuzzed scene file gives itself when it looks like a scene
// ("scene": "title"), so it is stored where the engine looks; else "fuzz".
std::string sceneNameOf(const std::string& bytes);

}  // namespace fuzz
