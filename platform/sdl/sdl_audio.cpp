#include "platform/sdl/sdl_audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/asset_paths.h"

namespace platform {

namespace {
// Channels 0..7 belong to sources (music, ambient); the rest take effects.
constexpr int kSourceChannels = 8;
constexpr int kEffectChannels = 32;
constexpr int kEffectGroup = 1;
// Samples per mixing buffer: small enough to feel immediate, large enough
// that many effects starting in one frame never starve the device.
constexpr int kBufferSamples = 1024;

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudio::SdlAudio(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {}

void SdlAudio::open() {
    if (state_ != State::Waiting) return;
    state_ = State::Silent;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "no audio (%s); playing silently\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, kBufferSamples, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        std::fprintf(stderr, "no audio device (%s); playing silently\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        waiting_.clear();
        return;
    }
    state_ = State::Open;
    Mix_AllocateChannels(kSourceChannels + kEffectChannels);
    Mix_ReserveChannels(kSourceChannels);
    Mix_GroupChannels(kSourceChannels, kSourceChannels + kEffectChannels - 1, kEffectGroup);
    preloadEffects();
    for (const engine::AudioSource* source : waiting_) play(*source);
    waiting_.clear();
    if (paused_) Mix_Pause(-1);
}

SdlAudio::~SdlAudio() {
    if (state_ != State::Open) return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (auto path = engine::resolveClip(assetRoot_, clip)) {
        c = Mix_LoadWAV(path->c_str());
        if (!c) std::fprintf(stderr, "sound '%s' (%s) cannot be read: %s\n", clip.c_str(), path->c_str(), Mix_GetError());
    } else if (!clip.empty()) {
        std::fprintf(stderr, "sound '%s' has no file under %s/sound\n", clip.c_str(), assetRoot_.c_str());
    }
    chunks_.emplace(clip, c);
    return c;
}

void SdlAudio::preloadEffects() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(assetRoot_ + "/sound/se", ec)) {
        const auto& p = entry.path();
        if (p.extension() == ".wav" || p.extension() == ".ogg") chunk("se/" + p.stem().string());
    }
}

void SdlAudio::pauseAll(bool paused) {
    paused_ = paused;
    if (state_ != State::Open) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void SdlAudio::playOneShot(const std::string& clip, float volume) {
    if (state_ != State::Open) return;  // an effect cannot wait: it belongs to its moment
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    // With every effect channel busy the oldest effect gives way.
    int ch = Mix_GroupAvailable(kEffectGroup);
    if (ch < 0) ch = Mix_GroupOldest(kEffectGroup);
    if (ch < 0) return;
    Mix_Volume(ch, mixVolume(volume));
    Mix_PlayChannel(ch, c, 0);
}

int SdlAudio::freeSourceChannel() const {
    for (int ch = 0; ch < kSourceChannels; ++ch) {
        bool taken = false;
        for (const auto& [source, owned] : sourceChannels_) taken = taken || owned == ch;
        if (!taken) return ch;
    }
    return -1;
}

void SdlAudio::play(const engine::AudioSource& source) {
    if (state_ == State::Waiting) {
        if (std::find(waiting_.begin(), waiting_.end(), &source) == waiting_.end()) waiting_.push_back(&source);
        return;
    }
    if (state_ != State::Open) return;
    Mix_Chunk* c = chunk(source.clip);
    if (!c) return;
    auto it = sourceChannels_.find(&source);
    if (it == sourceChannels_.end()) {
        int ch = freeSourceChannel();
        if (ch < 0) {
            // Every source channel is held; a source that has fallen silent gives its channel up.
            for (auto owner = sourceChannels_.begin(); owner != sourceChannels_.end(); ++owner) {
                if (!Mix_Playing(owner->second)) {
                    ch = owner->second;
                    sourceChannels_.erase(owner);
                    break;
                }
            }
        }
        if (ch < 0) {
            std::fprintf(stderr, "sound '%s': every source channel is busy\n", source.clip.c_str());
            return;
        }
        it = sourceChannels_.emplace(&source, ch).first;
    }
    Mix_Volume(it->second, mixVolume(source.volume));
    Mix_PlayChannel(it->second, c, source.loop ? -1 : 0);
}

void SdlAudio::stop(const engine::AudioSource& source) {
    std::erase(waiting_, &source);
    if (auto it = sourceChannels_.find(&source); it != sourceChannels_.end()) Mix_HaltChannel(it->second);
}

void SdlAudio::setVolume(const engine::AudioSource& source) {
    if (auto it = sourceChannels_.find(&source); it != sourceChannels_.end())
        Mix_Volume(it->second, mixVolume(source.volume));
}

void SdlAudio::release(const engine::AudioSource& source) {
    std::erase(waiting_, &source);
    auto it = sourceChannels_.find(&source);
    if (it == sourceChannels_.end()) return;
    Mix_HaltChannel(it->second);
    sourceChannels_.erase(it);
}

}  // namespace platform
