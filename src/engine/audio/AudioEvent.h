#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace Engine {

// What the front end's mixer has to do: start a source's clip from the beginning (cutting off what
// that source played before) or stop the source.
struct AudioEvent {
    enum class Kind { Started, Stopped };
    Kind kind = Kind::Started;
    std::uint64_t sourceId = 0;
    AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    std::uint64_t frame = 0;
};

} // namespace Engine
