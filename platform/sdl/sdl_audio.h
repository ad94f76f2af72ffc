#pragma once
// Sound through SDL_mixer. Effects start on any free channel, so several sound
// together; their decoded clips stay within a budget (EffectClips). The first
// source to play (a scene's music) streams from its file on SDL_mixer's one
// music stream; any other source playing meanwhile (the ambient water) holds
// a channel of its own with its clip decoded. Either is let go when its
// source goes. The device opens after the first frame is on screen (finding
// it can take longer than drawing the whole first frame); sources started
// before then begin when it opens. Without an audio device everything is
// silent and nothing fails.
#include <SDL2/SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform.h"
#include "platform/sdl/effect_clips.h"

namespace platform {

class SdlAudio : public engine::AudioOut {
public:
    explicit SdlAudio(std::string assetRoot, size_t effectBudget = EffectClips::kDefaultBudget);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device, decodes the effect clips that fit their budget (so
    // their first play costs nothing) and starts the sources that were
    // waiting. Once only.
    void open();
    bool audible() const { return state_ == State::Open; }
    void pauseAll(bool paused);

    void playOneShot(const std::string& clip, float volume) override;
    void play(const engine::AudioSource& source) override;
    void stop(const engine::AudioSource& source) override;
    void setVolume(const engine::AudioSource& source) override;
    void release(const engine::AudioSource& source) override;

    // Decoded sound held: effects and the clips of sources on channels.
    size_t decodedBytes() const;
    bool streaming(const engine::AudioSource& source) const { return stream_.owner == &source; }

private:
    // A source on a channel of its own, its clip decoded.
    struct Voice {
        int channel = -1;
        std::string clip;
        Mix_Chunk* chunk = nullptr;
        bool missing = false;  // the clip has no usable file
    };
    // The music stream and the source it belongs to until that source goes.
    struct Stream {
        const engine::AudioSource* owner = nullptr;
        std::string clip;
        Mix_Music* music = nullptr;
    };
    void preloadEffects();
    bool playStreamed(const engine::AudioSource& source);
    void playOnChannel(const engine::AudioSource& source);
    void letGoOfStream();
    int freeSourceChannel() const;

    enum class State { Waiting, Open, Silent };
    std::string assetRoot_;
    State state_ = State::Waiting;
    bool paused_ = false;
    std::vector<const engine::AudioSource*> waiting_;  // asked to play before the device opened
    std::unique_ptr<EffectClips> effects_;
    size_t effectBudget_;
    Stream stream_;
    std::unordered_map<const engine::AudioSource*, Voice> voices_;
};

}  // namespace platform
