/*
 * Builds sounds by adding generated waveforms into one float buffer and converting the result to a
 * 16-bit clip. Each generator turns its start time into a sample index, adds to what is already
 * there and stops at the buffer's end, so sounds may overlap and be mixed in any order. Levels are
 * free to exceed 1 while mixing, because Finish scales a copy at the end. Noise comes from a
 * seeded generator, so the same calls give the same clip.
 */
#include "content/Synth.h"

#include "content/Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content {

namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

// A two-pole resonator (constant peak gain band-pass), enough to give noise the ring of a body.
class Resonator {
public:
    Resonator(float frequency, float q) {
        float w = Tau * frequency / float(Synth::SampleRate);
        // A higher q makes alpha smaller, which narrows the band and lengthens the ring.
        float alpha = std::sin(w) / (2.0f * q);
        float a0 = 1.0f + alpha;
        // The coefficient for the previous input is zero in this filter, so there is no b1 and
        // Step leaves out that term.
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2.0f * std::cos(w) / a0;
        a2 = (1.0f - alpha) / a0;
    }
    float Step(float x) {
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must be shifted first; setting x1 before x2 would lose the previous
        // input.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }

private:
    float b0, b2, a1, a2;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

} // namespace

// A negative duration gives an empty buffer; 0.2 s gives 8820 samples.
Synth::Synth(float seconds) : samples(std::size_t(std::max(seconds, 0.0f) * float(SampleRate)), 0.0f) {}

void Synth::Tone(float start, float length, float frequency, float amplitude, float decay, int partials,
                 float rolloff, float attack) {
    auto first = std::size_t(std::max(start, 0.0f) * float(SampleRate));
    auto count = std::size_t(length * float(SampleRate));
    // The upper bound is the size of the weight array below.
    partials = std::clamp(partials, 1, 8);
    float weight[8];
    for (int n = 1; n <= partials; ++n) weight[n - 1] = 1.0f / std::pow(float(n), rolloff);
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        float t = float(i) / float(SampleRate);
        // Both attack and decay are divisors and must be above zero.
        float envelope = std::min(t / attack, 1.0f) * std::exp(-t / decay);
        // Higher partials die away faster, as on a struck bar.
        float fade = std::exp(-t * 3.0f), partialFade = 1.0f;
        float v = 0.0f;
        // Partial n is scaled by fade to the power n - 1: the fundamental keeps its level, the
        // second partial gets fade and the third its square.
        for (int n = 1; n <= partials; ++n, partialFade *= fade)
            v += std::sin(Tau * frequency * float(n) * t) * weight[n - 1] * partialFade;
        samples[first + i] += amplitude * envelope * v;
    }
}

void Synth::Knock(float start, float amplitude, float pitch, std::uint32_t seed) {
    Noise::Random random(seed);
    Resonator low(420.0f * pitch, 6.0f), mid(1150.0f * pitch, 9.0f), high(2600.0f * pitch, 5.0f);
    auto first = std::size_t(std::max(start, 0.0f) * float(SampleRate));
    auto count = std::size_t(0.25f * float(SampleRate));
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        float t = float(i) / float(SampleRate);
        // The noise itself is gone within milliseconds; what is heard after that is the resonators
        // still ringing, which is why the loop runs on for 0.25 s.
        float burst = random.Uniform() * std::exp(-t / 0.0025f);
        float body = 2.2f * low.Step(burst) + 1.6f * mid.Step(burst) + 0.7f * high.Step(burst);
        // The ramp over the first millisecond keeps the thump from starting abruptly.
        float thump = std::sin(Tau * 150.0f * pitch * t) * std::exp(-t / 0.03f) * std::min(t / 0.001f, 1.0f);
        samples[first + i] += amplitude * (body + 0.35f * thump);
    }
}

void Synth::Click(float start, float amplitude, float centre, std::uint32_t seed) {
    Noise::Random random(seed);
    Resonator band(centre, 3.0f);
    auto first = std::size_t(std::max(start, 0.0f) * float(SampleRate));
    auto count = std::size_t(0.04f * float(SampleRate));
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        float t = float(i) / float(SampleRate);
        // Here the decay is applied after the filter, unlike in Knock, so the resonator's ring is
        // cut short as well and the click stays dry.
        float noise = band.Step(random.Uniform()) * std::exp(-t / 0.003f);
        // The tick sounds an octave below the noise band: a centre of 2600 Hz gives 1300 Hz.
        float tick = std::sin(Tau * centre * 0.5f * t) * std::exp(-t / 0.006f) * std::min(t / 0.0008f, 1.0f);
        samples[first + i] += amplitude * (noise + 0.5f * tick);
    }
}

void Synth::Buzz(float start, float length, float frequency, float amplitude) {
    auto first = std::size_t(std::max(start, 0.0f) * float(SampleRate));
    auto count = std::size_t(length * float(SampleRate));
    float phase = 0.0f;
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        float t = float(i) / float(SampleRate);
        float f = frequency * (1.0f + 0.01f * std::sin(Tau * 7.0f * t));
        // The frequency changes from sample to sample, so the phase is summed up step by step.
        // Multiplying the current frequency by t would make the pitch swing wider as t grows.
        phase += Tau * f / float(SampleRate);
        float v = 0.0f;
        for (int n = 1; n <= 9; n += 2) v += std::sin(phase * float(n)) / float(n);
        // With a length of 0.13 s the level rises for 15 ms, holds until 0.07 s and then falls
        // towards zero.
        float envelope = std::min(t / 0.015f, 1.0f) * std::min((length - t) / 0.06f, 1.0f);
        samples[first + i] += amplitude * std::max(envelope, 0.0f) * v;
    }
}

Engine::AudioClip Synth::Finish(std::string name, float peak) const {
    Engine::AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = SampleRate;
    std::vector<float> out = samples;
    // Capped at the buffer's size so that very short clips stay within bounds.
    const std::size_t fadeIn = std::min(out.size(), std::size_t(0.002f * float(SampleRate)));
    const std::size_t fadeOut = std::min(out.size(), std::size_t(0.015f * float(SampleRate)));
    for (std::size_t i = 0; i < fadeIn; ++i) out[i] *= float(i) / float(fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i) out[out.size() - 1 - i] *= float(i) / float(fadeOut);
    // Measured after the fades, so the finished clip still reaches the requested peak.
    float highest = 0.0f;
    for (float v : out) highest = std::max(highest, std::abs(v));
    // A silent or empty buffer has no peak to divide by and stays silent.
    float scale = highest > 0.0f ? peak / highest : 0.0f;
    clip.samples.reserve(out.size());
    // The clamp keeps a peak argument above 1 from overflowing the 16-bit range.
    for (float v : out)
        clip.samples.push_back(std::int16_t(std::lround(std::clamp(v * scale, -1.0f, 1.0f) * 32767.0f)));
    return clip;
}

} // namespace Content
