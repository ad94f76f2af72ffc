#pragma once
// Decoded sound effects by clip name, kept within a budget in bytes: past it
// the clip played longest ago is let go (never one still sounding on a
// channel), and decoded again when next played.
#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform {

class EffectClips {
public:
    static constexpr size_t kDefaultBudget = 8u << 20;

    EffectClips(std::string assetRoot, size_t budgetBytes = kDefaultBudget);
    ~EffectClips();
    EffectClips(const EffectClips&) = delete;
    EffectClips& operator=(const EffectClips&) = delete;

    // The clip decoded, or null when it has no usable file (said once).
    Mix_Chunk* get(const std::string& clip);
    // Decodes clip ahead while it fits the budget; false once it would not.
    bool preload(const std::string& clip);
    // Lets every clip go (before the device closes).
    void clear();

    size_t bytes() const { return bytes_; }
    size_t budget() const { return budget_; }

private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;  // null: let go, or no usable file
        bool missing = false;
        uint64_t lastPlayed = 0;
    };
    Clip& load(const std::string& clip);
    void keepBudget(const Mix_Chunk* keep);

    std::string assetRoot_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t plays_ = 0;
    std::unordered_map<std::string, Clip> clips_;
};

}  // namespace platform
