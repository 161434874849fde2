#pragma once

#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Frontend {

// SDL2_mixer output. When no device can be opened the game stays silent: every call still works.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool Open() const { return open; }
    const std::string& Problem() const { return problem; }

    // Starts the clip on a free channel for `owner` (any number the caller uses to name who plays);
    // returns the channel, or -1 when silent.
    int Play(const Engine::AudioClipPtr& clip, float volume = 1.0f, bool loop = false,
             std::uint64_t owner = 0);
    // Who started what the channel plays now; 0 when it plays nothing.
    std::uint64_t PlayingOwner(int channel) const;
    void Stop(int channel);
    bool IsPlaying(int channel) const;
    // Frees converted clips the engine no longer holds and that no channel is playing.
    void Sweep();

private:
    struct Converted {
        std::weak_ptr<const Engine::AudioClip> source;
        Uint8* data = nullptr;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* Chunk(const Engine::AudioClipPtr& clip);
    void Free(Converted& c);

    bool open = false;
    std::string problem;
    int deviceRate = 0;
    Uint16 deviceFormat = 0;
    int deviceChannels = 0;
    std::unordered_map<const Engine::AudioClip*, Converted> chunks;
    std::vector<std::uint64_t> owners; // per channel
};

} // namespace Frontend
