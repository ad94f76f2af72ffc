/*
 * Decodes sound files on demand and keeps them in a map, with bytes_ holding the total size of the
 * chunks held. Both get and preload go through load; get then evicts older clips when over budget,
 * while preload gives up its own clip instead.
 */
#include "platform/sdl/effect_clips.h"

#include <cstdio>

#include "platform/disk/disk_assets.h"

namespace platform {

namespace {

bool sounding(const Mix_Chunk* chunk) {
    const int channels = Mix_AllocateChannels(-1);
    // Mix_GetChunk can still name the last chunk of a channel that has finished, so Mix_Playing is
    // asked first.
    for (int ch = 0; ch < channels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
    return false;
}

}  // namespace

EffectClips::EffectClips(std::string assetRoot, size_t budgetBytes)
    : assetRoot_(std::move(assetRoot)), budget_(budgetBytes) {}

EffectClips::~EffectClips() { clear(); }

void EffectClips::clear() {
    for (auto& [name, c] : clips_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    clips_.clear();
    bytes_ = 0;
}

EffectClips::Clip& EffectClips::load(const std::string& clip) {
    Clip& c = clips_[clip];
    // An entry with neither flag nor chunk is new or was evicted, and is decoded now; a missing
    // one is not tried again.
    if (c.chunk || c.missing) return c;
    if (auto path = platform::resolveClip(assetRoot_, clip)) {
        c.chunk = Mix_LoadWAV(path->c_str());
        if (!c.chunk) std::fprintf(stderr, "sound '%s' (%s) cannot be read: %s\n", clip.c_str(), path->c_str(), Mix_GetError());
    } else if (!clip.empty()) {
        std::fprintf(stderr, "sound '%s' has no file under %s/sound\n", clip.c_str(), assetRoot_.c_str());
    }
    c.missing = !c.chunk;  // said once
    if (c.chunk) bytes_ += c.chunk->alen;
    return c;
}

Mix_Chunk* EffectClips::get(const std::string& clip) {
    Clip& c = load(clip);
    c.lastPlayed = ++plays_;
    // The chunk about to be returned is not on a channel yet, so sounding() would not protect it;
    // it is passed as the one to keep.
    if (c.chunk && bytes_ > budget_) keepBudget(c.chunk);
    return c.chunk;
}

bool EffectClips::preload(const std::string& clip) {
    if (auto it = clips_.find(clip); it != clips_.end()) return true;
    if (bytes_ >= budget_) return false;
    Clip& c = load(clip);
    if (c.chunk && bytes_ > budget_) {
        bytes_ -= c.chunk->alen;
        Mix_FreeChunk(c.chunk);
        // The entry goes too, so a later get starts afresh and decodes the clip.
        clips_.erase(clip);
        return false;
    }
    return true;
}

void EffectClips::keepBudget(const Mix_Chunk* keep) {
    while (bytes_ > budget_) {
        Clip* oldest = nullptr;
        for (auto& [name, c] : clips_)
            if (c.chunk && c.chunk != keep && (!oldest || c.lastPlayed < oldest->lastPlayed) && !sounding(c.chunk))
                oldest = &c;
        // The total may stay over budget until a later get tries again.
        if (!oldest) return;  // everything left is sounding
        bytes_ -= oldest->chunk->alen;
        Mix_FreeChunk(oldest->chunk);
        // The entry stays with missing false, which lets load decode it again.
        oldest->chunk = nullptr;
        oldest->lastPlayed = 0;
    }
}

}  // namespace platform
