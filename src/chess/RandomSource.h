#pragma once

namespace Chess {

// A uniform integer generator. The game plugs in the engine's; tests plug in a scripted one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly drawn integer from minInclusive up to but not including maxExclusive
    // (min < max), as the engine counts.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

} // namespace Chess
