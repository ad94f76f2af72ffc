#pragma once
// The game's assets held in memory for fuzzing: the real scene folder and
// settings, read once from the source tree, with one file replaced by the
// fuzzer's bytes. Pictures are known by name only, so a run touches no disk.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace fuzz {

class MemoryAssets : public platform::HeadlessPlatform {
public:
    MemoryAssets();

    // Replaces (or adds) asset name with bytes; the scene listing then shows only listed.
    void put(const std::string& name, std::string bytes);
    void listOnly(std::vector<std::string> sceneFiles) { listed_ = std::move(sceneFiles); }
    // The room scene becomes the test fixtures' room of three views: loading
    // the real one takes a tenth of a second under the sanitizers.
    void useSmallRoom();

    std::optional<std::string> readAsset(const std::string& name) override;
    std::vector<std::string> listAssets(const std::string& folder) override;
    bool hasPicture(const std::string& name) const override { return pictures_.count(name) > 0; }
    void logLine(const std::string&) override {}

private:
    std::map<std::string, std::string> real_, files_;
    std::set<std::string> pictures_;
    std::vector<std::string> listed_;
};

// The scene name a fuzzed scene file gives itself when it looks like a scene
// ("scene": "title"), so it is stored where the engine looks; else "fuzz".
std::string sceneNameOf(const std::string& bytes);

}  // namespace fuzz
