/*
 * Plays mono 16-bit clips through SDL_mixer, converting each to the device's format on first use
 * and keeping the result under the clip's address. Play gets the converted samples from Chunk,
 * then notes who owns the channel it was given. The cache refers to clips weakly, so Sweep has to
 * be called regularly to free conversions whose clip is gone. Without an open device, calls return
 * early with silent results.
 */
#include "app/AudioDevice.h"

#include <algorithm>
#include <cstring>

namespace Frontend {

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = std::string("no audio: ") + SDL_GetError();
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        problem = std::string("no audio: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels);
    // SDL_mixer returns how many channels it really allocated, so the owner list matches that
    // count even if it is not 16.
    owners.assign(std::size_t(Mix_AllocateChannels(16)), 0);
    open = true;
}

AudioDevice::~AudioDevice() {
    // A constructor that failed has already undone its own steps, so there is nothing to close.
    if (!open) return;
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks) Free(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Free(Converted& c) {
    if (c.chunk) Mix_FreeChunk(c.chunk); // QuickLoad_RAW chunks do not own their samples
    SDL_free(c.data);
    c.chunk = nullptr;
    c.data = nullptr;
}

Mix_Chunk* AudioDevice::Chunk(const Engine::AudioClipPtr& clip) {
    auto it = chunks.find(clip.get());
    // A new clip can be allocated at the address of one that was freed. Comparing the locked weak
    // pointer tells them apart, and a stale entry is dropped below and converted anew.
    if (it != chunks.end() && it->second.source.lock() == clip) return it->second.chunk;
    if (it != chunks.end()) {
        Free(it->second);
        chunks.erase(it);
    }
    if (clip->samples.empty() || clip->sampleRate <= 0) return nullptr;

    // Convert the mono clip to the device's format once, so playing it costs nothing later.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, deviceFormat, Uint8(deviceChannels),
                          deviceRate) < 0)
        return nullptr;
    const int bytes = int(clip->samples.size() * sizeof(std::int16_t));
    cvt.len = bytes;
    // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
    // the input. From here each failure path must free it; on success the cache entry owns it.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(std::size_t(bytes) * std::size_t(std::max(cvt.len_mult, 1))));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, clip->samples.data(), std::size_t(bytes));
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    const Uint32 outLen = Uint32(cvt.needed ? cvt.len_cvt : cvt.len);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, outLen);
    if (!chunk) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    chunks[clip.get()] = Converted{clip, cvt.buf, chunk};
    return chunk;
}

int AudioDevice::Play(const Engine::AudioClipPtr& clip, float volume, bool loop, std::uint64_t owner) {
    if (!open || !clip) return -1;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;
    // Volume per channel: one clip may play on several sources at different volumes.
    Mix_Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (std::size_t(channel) < owners.size()) owners[std::size_t(channel)] = owner;
    return channel;
}

std::uint64_t AudioDevice::PlayingOwner(int channel) const {
    // An owner entry outlives its sound, so it counts only while the channel is still playing.
    if (!open || channel < 0 || std::size_t(channel) >= owners.size() || !Mix_Playing(channel)) return 0;
    return owners[std::size_t(channel)];
}

void AudioDevice::Stop(int channel) {
    // SDL_mixer reads channel -1 as all channels, so without this check stopping the -1 of a
    // failed Play would silence everything.
    if (open && channel >= 0) Mix_HaltChannel(channel);
}

bool AudioDevice::IsPlaying(int channel) const {
    return open && channel >= 0 && Mix_Playing(channel) != 0;
}

void AudioDevice::Sweep() {
    if (!open) return;
    for (auto it = chunks.begin(); it != chunks.end();) {
        bool inUse = false;
        if (it->second.source.expired()) {
            // Passing -1 only asks for the number of channels and changes nothing. A clip that is
            // gone may still be sounding, and its samples must stay until then.
            for (int ch = 0, n = Mix_AllocateChannels(-1); ch < n; ++ch)
                if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk) inUse = true;
        }
        if (it->second.source.expired() && !inUse) {
            Free(it->second);
            it = chunks.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Frontend
