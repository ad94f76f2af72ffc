#include "platform/web/web_audio.h"

#include <emscripten/emscripten.h>

#include <cstdint>

namespace {

EM_JS(void, page_effect, (const char* clip, float volume), { Module.page.sound.effect(UTF8ToString(clip), volume); });
EM_JS(void, page_play, (uint32_t id, const char* clip, int loop, float volume),
      { Module.page.sound.play(id, UTF8ToString(clip), loop !== 0, volume); });
EM_JS(void, page_stop, (uint32_t id), { Module.page.sound.stop(id); });
EM_JS(void, page_volume, (uint32_t id, float volume), { Module.page.sound.volume(id, volume); });

uint32_t idOf(const engine::AudioSource& source) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&source)); }

}  // namespace

namespace platform {

void WebAudio::playOneShot(const std::string& clip, float volume) { page_effect(clip.c_str(), volume); }

void WebAudio::play(const engine::AudioSource& source) {
    page_play(idOf(source), source.clip.c_str(), source.loop ? 1 : 0, source.volume);
}

void WebAudio::stop(const engine::AudioSource& source) { page_stop(idOf(source)); }

void WebAudio::setVolume(const engine::AudioSource& source) { page_volume(idOf(source), source.volume); }

// The address may come back for another source: the page forgets this one's voice.
void WebAudio::release(const engine::AudioSource& source) { page_stop(idOf(source)); }

}  // namespace platform
