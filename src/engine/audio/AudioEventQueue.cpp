/*
 * Stamps audio events with their frame and holds them until taken.
 */
#include "engine/audio/AudioEventQueue.h"

#include "engine/core/Runtime.h"

#include <utility>

namespace Engine {

void AudioEventQueue::Push(AudioEvent event) {
    const std::uint64_t frame = runtime.GetClock().frameCount;
    // In frame 10 this drops frame 8 and keeps 9.
    std::erase_if(events, [frame](const AudioEvent& e) { return e.frame + 1 < frame; });
    event.frame = frame;
    events.push_back(std::move(event));
}

std::vector<AudioEvent> AudioEventQueue::Take() {
    return std::exchange(events, {});
}

} // namespace Engine
