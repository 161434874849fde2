#pragma once

#include "engine/audio/AudioEvent.h"

#include <vector>

namespace Engine {

class Runtime;

// The audio sources' starts and stops, per runtime, for the front end to drain after each frame.
// Events stay for the frame they were made in and the next one, so a runtime whose events nobody
// drains (a headless test) does not pile them up.
class AudioEventQueue {
public:
    explicit AudioEventQueue(Runtime& runtime) : runtime(runtime) {}

    void Push(AudioEvent event);
    // The events since the last Take, oldest first; empties the queue.
    std::vector<AudioEvent> Take();
    const std::vector<AudioEvent>& Pending() const { return events; }

private:
    Runtime& runtime;
    std::vector<AudioEvent> events;
};

} // namespace Engine
