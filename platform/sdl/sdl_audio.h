#pragma once
// Sound through SDL_mixer. Effects start on any free channel, so several sound
// together; each playing source (a scene's music, the ambient water) holds a
// channel of its own, known by the source's address. Clips are decoded once
// and kept. Without an audio device everything is silent and nothing fails.
#include <SDL2/SDL_mixer.h>

#include <string>
#include <unordered_map>

#include "engine/platform.h"

namespace platform {

class SdlAudio : public engine::AudioOut {
public:
    explicit SdlAudio(std::string assetRoot);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool audible() const { return open_; }
    // Decodes every effect clip up front, so the first play of each costs nothing.
    void preloadEffects();
    void pauseAll(bool paused);

    void playOneShot(const std::string& clip, float volume) override;
    void play(const engine::AudioSource& source) override;
    void stop(const engine::AudioSource& source) override;
    void setVolume(const engine::AudioSource& source) override;
    void release(const engine::AudioSource& source) override;

private:
    Mix_Chunk* chunk(const std::string& clip);
    int freeSourceChannel() const;

    std::string assetRoot_;
    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: the clip has no usable file
    std::unordered_map<const engine::AudioSource*, int> sourceChannels_;
};

}  // namespace platform
