/*
 * Tracks playback by the clock alone and queues start and stop events. Play records the clip and
 * its start time, and IsPlaying compares the time elapsed with the clip's length, so a clip that
 * runs out queues no Stopped event.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioEventQueue.h"
#include "engine/core/Runtime.h"

#include <atomic>

namespace Engine {

std::uint64_t AudioSource::NextId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    Runtime& runtime = GetRuntime();
    playing = clip;
    lastPlayed = clip;
    startedAt = runtime.GetClock().unscaledNow;
    started = true;
    ++playCount;
    // Push overwrites the trailing 0 with the current frame.
    runtime.Service<AudioEventQueue>().Push({AudioEvent::Kind::Started, id, clip, volume, loop, 0});
}

void AudioSource::Stop() {
    if (!started) return;
    // Asked before the fields it reads are cleared.
    const bool wasPlaying = IsPlaying();
    started = false;
    playing.reset();
    if (wasPlaying)
        GetRuntime().Service<AudioEventQueue>().Push({AudioEvent::Kind::Stopped, id, {}, volume, loop, 0});
}

bool AudioSource::IsPlaying() const {
    if (!started || !playing) return false;
    // Read live: clearing `loop` during play brings the length check back.
    if (loop) return true;
    const double elapsed = GetRuntime().GetClock().unscaledNow - startedAt;
    // A microsecond of slack: frame times summed in floating point fall just short of the length.
    return elapsed + 1e-6 < double(playing->LengthSeconds());
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace Engine
