#include "platform/sdl/sdl_audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include "platform/disk/disk_assets.h"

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

#if defined(__linux__) && !defined(__ANDROID__)
void quietAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

// ALSA prints every failed probe of a sound card to stderr itself (eight
// "ALSA lib ..." lines on a machine without one); SDL's error already says
// why, in our one line. SDL loads libasound at run time, so the handler is
// set through the same library, if there is one, before SDL opens it.
void keepAlsaQuiet() {
#if defined(__linux__) && !defined(__ANDROID__)
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);  // kept open: SDL uses it after us
    if (!alsa) return;
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(quietAlsaMessage);
#endif
}
}  // namespace

SdlAudio::SdlAudio(std::string assetRoot, size_t effectBudget)
    : assetRoot_(std::move(assetRoot)), effectBudget_(effectBudget) {}

void SdlAudio::open() {
    if (state_ != State::Waiting) return;
    state_ = State::Silent;
    keepAlsaQuiet();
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
    effects_ = std::make_unique<EffectClips>(assetRoot_, effectBudget_);
    preloadEffects();
    for (const engine::AudioSource* source : waiting_) play(*source);
    waiting_.clear();
    if (paused_) pauseAll(true);
}

SdlAudio::~SdlAudio() {
    // In the other states no device is open: either open() never ran or it undid what it had
    // started.
    if (state_ != State::Open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    letGoOfStream();
    for (auto& [source, voice] : voices_)
        if (voice.chunk) Mix_FreeChunk(voice.chunk);
    // Reset by hand because members are destroyed after this body, when the mixer would already be
    // closed.
    effects_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::preloadEffects() {
    std::error_code ec;
    std::vector<std::string> names;
    // With the error code overload a missing folder yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(assetRoot_ + "/sound/se", ec)) {
        const auto& p = entry.path();
        const auto ext = p.extension();
        if (ext == ".opus" || ext == ".ogg" || ext == ".wav") names.push_back("se/" + p.stem().string());
    }
    // Directory order is unspecified. Sorting fixes which clips are tried first for the budget and
    // puts equal names side by side, as std::unique needs.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());  // se07.opus beside se07.wav is one clip
    for (const std::string& name : names)
        if (!effects_->preload(name)) break;
}

// Streamed music is not counted, and before the device opens the effects add nothing.
size_t SdlAudio::decodedBytes() const {
    size_t bytes = effects_ ? effects_->bytes() : 0;
    for (const auto& [source, voice] : voices_)
        if (voice.chunk) bytes += voice.chunk->alen;
    return bytes;
}

void SdlAudio::pauseAll(bool paused) {
    paused_ = paused;
    if (state_ != State::Open) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SdlAudio::playOneShot(const std::string& clip, float volume) {
    if (state_ != State::Open) return;  // an effect cannot wait: it belongs to its moment
    Mix_Chunk* c = effects_->get(clip);
    if (!c) return;
    // With every effect channel busy the oldest effect gives way.
    int ch = Mix_GroupAvailable(kEffectGroup);
    if (ch < 0) ch = Mix_GroupOldest(kEffectGroup);
    if (ch < 0) return;
    // A channel keeps the volume of its last effect, so it is set again before each play.
    Mix_Volume(ch, mixVolume(volume));
    Mix_PlayChannel(ch, c, 0);
}

// A channel counts as taken while a voice holds it, even if nothing sounds there. With voices on
// 0, 1 and 3 the answer is 2; with all eight held it is -1.
int SdlAudio::freeSourceChannel() const {
    for (int ch = 0; ch < kSourceChannels; ++ch) {
        bool taken = false;
        for (const auto& [source, voice] : voices_) taken = taken || voice.channel == ch;
        if (!taken) return ch;
    }
    return -1;
}

void SdlAudio::play(const engine::AudioSource& source) {
    if (state_ == State::Waiting) {
        // Asking twice before the device opens queues the source once.
        if (std::find(waiting_.begin(), waiting_.end(), &source) == waiting_.end()) waiting_.push_back(&source);
        return;
    }
    if (state_ != State::Open) return;
    // A source that already has a voice stays on its channel even if the stream has become free
    // since, so it cannot sound on both.
    if (!voices_.contains(&source) && playStreamed(source)) return;
    playOnChannel(source);
}

// The stream is taken by the first source that asks while it is free, and kept until that source goes.
bool SdlAudio::playStreamed(const engine::AudioSource& source) {
    if (stream_.owner && stream_.owner != &source) return false;
    if (stream_.owner && stream_.clip != source.clip) letGoOfStream();  // the source's clip was changed
    if (!stream_.owner) {
        auto path = platform::resolveClip(assetRoot_, source.clip);
        if (!path) return false;  // said by the channel path, which finds no file either
        Mix_Music* music = Mix_LoadMUS(path->c_str());
        if (!music) {
            std::fprintf(stderr, "sound '%s' (%s) cannot be streamed: %s\n", source.clip.c_str(), path->c_str(),
                         Mix_GetError());
            return false;
        }
        stream_ = {&source, source.clip, music};
    }
    Mix_VolumeMusic(mixVolume(source.volume));
    if (Mix_PlayMusic(stream_.music, source.loop ? -1 : 0) != 0)
        std::fprintf(stderr, "sound '%s' cannot be played: %s\n", source.clip.c_str(), Mix_GetError());
    // Music started during a pause must stay held until pauseAll(false).
    if (paused_) Mix_PauseMusic();
    return true;
}

void SdlAudio::playOnChannel(const engine::AudioSource& source) {
    auto it = voices_.find(&source);
    if (it == voices_.end()) {
        int ch = freeSourceChannel();
        if (ch < 0) {
            // Every source channel is held; a source that has fallen silent gives its channel up.
            for (auto owner = voices_.begin(); owner != voices_.end(); ++owner) {
                // Mix_Playing also reports paused channels as playing, so a pause does not cost a
                // source its channel.
                if (!Mix_Playing(owner->second.channel)) {
                    ch = owner->second.channel;
                    if (owner->second.chunk) Mix_FreeChunk(owner->second.chunk);
                    // Erasing invalidates the iterator, so the loop has to end here. The evicted
                    // source gets a new voice if it plays again.
                    voices_.erase(owner);
                    break;
                }
            }
        }
        if (ch < 0) {
            std::fprintf(stderr, "sound '%s': every source channel is busy\n", source.clip.c_str());
            return;
        }
        it = voices_.emplace(&source, Voice{ch, {}, nullptr, false}).first;
    }
    Voice& voice = it->second;
    if (voice.clip == source.clip && voice.missing) return;  // said already
    // The clip is loaded only when it changed or none is held; replaying the same clip reuses the
    // decoded chunk.
    if (voice.clip != source.clip || !voice.chunk) {
        Mix_HaltChannel(voice.channel);
        if (voice.chunk) Mix_FreeChunk(voice.chunk);
        voice.chunk = nullptr;
        voice.clip = source.clip;
        if (auto path = platform::resolveClip(assetRoot_, source.clip)) {
            voice.chunk = Mix_LoadWAV(path->c_str());
            if (!voice.chunk)
                std::fprintf(stderr, "sound '%s' (%s) cannot be read: %s\n", source.clip.c_str(), path->c_str(),
                             Mix_GetError());
        } else if (!source.clip.empty()) {
            std::fprintf(stderr, "sound '%s' has no file under %s/sound\n", source.clip.c_str(), assetRoot_.c_str());
        }
        voice.missing = !voice.chunk;
    }
    if (!voice.chunk) return;
    Mix_Volume(voice.channel, mixVolume(source.volume));
    Mix_PlayChannel(voice.channel, voice.chunk, source.loop ? -1 : 0);
}

void SdlAudio::letGoOfStream() {
    if (stream_.music) Mix_FreeMusic(stream_.music);  // halts it first
    stream_ = {};
}

// Only the sound ends: the stream or the voice with its decoded clip stays with the source, so a
// later play() need not load it again.
void SdlAudio::stop(const engine::AudioSource& source) {
    std::erase(waiting_, &source);
    if (streaming(source)) Mix_HaltMusic();
    if (auto it = voices_.find(&source); it != voices_.end()) Mix_HaltChannel(it->second.channel);
}

// A source still waiting needs nothing here, since its volume is read when it starts.
void SdlAudio::setVolume(const engine::AudioSource& source) {
    if (streaming(source)) Mix_VolumeMusic(mixVolume(source.volume));
    if (auto it = voices_.find(&source); it != voices_.end()) Mix_Volume(it->second.channel, mixVolume(source.volume));
}

// Drops the queue entry, stream and voice, so no pointer to the source remains here.
void SdlAudio::release(const engine::AudioSource& source) {
    std::erase(waiting_, &source);
    if (streaming(source)) letGoOfStream();
    auto it = voices_.find(&source);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second.channel);
    if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
    voices_.erase(it);
}

}  // namespace platform
