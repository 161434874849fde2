#include "chess/Random.h"

#include <random>
#include <stdexcept>
#include <string>

namespace Chess {
namespace {

class TwisterSource final : public RandomSource {
public:
    TwisterSource() : engine(std::random_device{}()) {}
    int Range(int minInclusive, int maxInclusive) override {
        return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(engine);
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
    static RandomSource* source = nullptr;
    return source;
}

} // namespace

int Random::Range(int minInclusive, int maxInclusive) {
    if (minInclusive > maxInclusive)
        throw std::invalid_argument("Random::Range: empty range " + std::to_string(minInclusive) + ".." +
                                    std::to_string(maxInclusive));
    return Source().Range(minInclusive, maxInclusive);
}

void Random::Seed(std::uint32_t seed) {
    DefaultSource().Seed(seed);
}

RandomSource* Random::SetSource(RandomSource* source) {
    RandomSource* previous = &Source();
    CurrentSource() = source;
    return previous;
}

RandomSource& Random::Source() {
    RandomSource* source = CurrentSource();
    return source ? *source : DefaultSource();
}

} // namespace Chess
