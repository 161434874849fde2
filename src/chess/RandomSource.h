#pragma once

namespace Chess {

// A uniform integer generator. The game plugs in the engine's; tests plug in a scripted one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly drawn integer from minInclusive to maxInclusive, both included (min <= max).
    virtual int Range(int minInclusive, int maxInclusive) = 0;
};

} // namespace Chess
