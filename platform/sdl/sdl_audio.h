#pragma once
// Sound through SDL_mixer. Effects start on any free channel, so several sound
// together; each playing source (a scene's music, the ambient water) holds a
// channel of its own, known by the source's address. Clips are decoded once
// and kept. The device opens after the first frame is on screen (finding it
// can take longer than drawing the whole first frame); sources started before
// then begin when it opens. Without an audio device everything is silent and
// nothing fails.
#include <SDL2/SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform.h"

namespace platform {

class SdlAudio : public engine::AudioOut {
public:
    explicit SdlAudio(std::string assetRoot);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device, decodes every effect clip (so the first play of each
    // costs nothing) and starts the sources that were waiting. Once only.
    void open();
    bool audible() const { return state_ == State::Open; }
    void pauseAll(bool paused);

    void playOneShot(const std::string& clip, float volume) override;
    void play(const engine::AudioSource& source) override;
    void stop(const engine::AudioSource& source) override;
    void setVolume(const engine::AudioSource& source) override;
    void release(const engine::AudioSource& source) override;

private:
    Mix_Chunk* chunk(const std::string& clip);
    void preloadEffects();
    int freeSourceChannel() const;

    enum class State { Waiting, Open, Silent };
    std::string assetRoot_;
    State state_ = State::Waiting;
    bool paused_ = false;
    std::vector<const engine::AudioSource*> waiting_;  // asked to play before the device opened
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: the clip has no usable file
    std::unordered_map<const engine::AudioSource*, int> sourceChannels_;
};

}  // namespace platform
