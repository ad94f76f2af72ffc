#pragma once
#include <string>

namespace engine {

// A sound source on a scene object. The engine keeps its state; the platform
// makes it audible.
struct AudioSource {
    std::string clip;  // asset name under assets/sound, without extension
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;
    bool playing = false;
};

}  // namespace engine
