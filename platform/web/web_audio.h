#pragma once
// Sound in a page: the JS layer plays it through Web Audio (js/sound.js).
// Effects overlap; a source is known to the page by its address, for as long
// as the engine keeps it.
#include "engine/platform.h"

namespace platform {

class WebAudio : public engine::AudioOut {
public:
    void playOneShot(const std::string& clip, float volume) override;
    void play(const engine::AudioSource& source) override;
    void stop(const engine::AudioSource& source) override;
    void setVolume(const engine::AudioSource& source) override;
    void release(const engine::AudioSource& source) override;
};

}  // namespace platform
