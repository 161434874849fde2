#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Content {

// A few building blocks for the generated sound effects: a float buffer that tones, knocks and noise
// are mixed into, and a finish that makes a clean clip of it.
class Synth {
public:
    static constexpr int SampleRate = 44100;

    explicit Synth(float seconds);

    // A bell-like tone: `partials` harmonics falling off as 1/n^rolloff, a short attack and an
    // exponential decay (seconds for the level to fall to 1/e).
    void Tone(float start, float length, float frequency, float amplitude, float decay, int partials = 3,
              float rolloff = 2.0f, float attack = 0.004f);

    // A knock on wood: a short burst of noise ringing through resonances of the body, with a low
    // thump under it. `pitch` scales every resonance.
    void Knock(float start, float amplitude, float pitch, std::uint32_t seed);

    // A soft click: a few milliseconds of band-passed noise and a tick.
    void Click(float start, float amplitude, float centre, std::uint32_t seed);

    // A buzz: odd harmonics of `frequency` with a slight wobble, shaped by attack and release.
    void Buzz(float start, float length, float frequency, float amplitude);

    // Fades both ends (no click at start or stop), scales the peak to `peak` of full scale and
    // converts to 16-bit PCM.
    Engine::AudioClip Finish(std::string name, float peak = 0.7f) const;

    const std::vector<float>& Samples() const { return samples; }

private:
    std::vector<float> samples;
};

} // namespace Content
