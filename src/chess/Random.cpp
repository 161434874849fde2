/*
 * Hands out integers from the current source, which is either an installed one or a Mersenne
 * twister built on first use. Range refuses empty bounds before it asks the source, so sources
 * need not handle them when called this way. The twister and the pointer to the installed source
 * are function-local statics shared by the whole program.
 */
#include "chess/Random.h"

#include "base/UniformInt.h"

#include <random>
#include <stdexcept>
#include <string>

namespace Chess {
namespace {

class TwisterSource final : public RandomSource {
public:
    TwisterSource() : engine(std::random_device{}()) {}
    int Range(int minInclusive, int maxExclusive) override {
        return Base::UniformInt(engine, minInclusive, maxExclusive);
    }
    void Seed(std::uint32_t seed) { engine.seed(seed); }

private:
    std::mt19937 engine;
};

TwisterSource& DefaultSource() {
    static TwisterSource source;
    return source;
}

RandomSource*& CurrentSource() {
    // Null stands for the default source, so installing nothing needs no extra state.
    static RandomSource* source = nullptr;
    return source;
}

} // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range is a caller's mistake (a choice among nothing), not a value to make up.
    if (minInclusive >= maxExclusive)
        throw std::invalid_argument("Random::Range: empty range [" + std::to_string(minInclusive) + ", " +
                                    std::to_string(maxExclusive) + ")");
    return Source().Range(minInclusive, maxExclusive);
}

void Random::Seed(std::uint32_t seed) {
    DefaultSource().Seed(seed);
}

RandomSource* Random::SetSource(RandomSource* source) {
    // Read before the pointer changes, so the caller gets the source that was in force, the
    // default one included, and can put it back later.
    RandomSource* previous = &Source();
    CurrentSource() = source;
    return previous;
}

RandomSource& Random::Source() {
    RandomSource* source = CurrentSource();
    return source ? *source : DefaultSource();
}

} // namespace Chess
