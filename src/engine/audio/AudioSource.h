#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <cstdint>

namespace Engine {

// Plays one clip at a time. Playing runs on the runtime's unscaled clock, so a paused game
// (time scale 0) does not hold a sound; it ends by itself after the clip's length.
class AudioSource : public Behaviour {
public:
    AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;

    // Starts `clip` from its beginning, cutting off what this source was playing. Does nothing
    // without a clip or while the source is not active and enabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // The clip of the last Play that started, and how many did; for tests and logs.
    const AudioClipPtr& LastPlayedClip() const { return lastPlayed; }
    int PlayCount() const { return playCount; }

    // Names this source in the audio events.
    std::uint64_t Id() const { return id; }

    // Deactivating or disabling a source silences it, as the front end would.
    void OnDisable() override;

private:
    static std::uint64_t NextId();

    std::uint64_t id = NextId();
    AudioClipPtr playing; // what was started; `clip` may change under a playing source
    AudioClipPtr lastPlayed;
    double startedAt = 0;
    bool started = false;
    int playCount = 0;
};

} // namespace Engine
