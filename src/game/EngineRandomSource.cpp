/*
 * Forwards each draw, bounds unchanged, to the engine's global generator.
 */
#include "game/EngineRandomSource.h"

#include "engine/util/Random.h"

int EngineRandomSource::Range(int minInclusive, int maxExclusive) {
    return Engine::Random::Global().Range(minInclusive, maxExclusive);
}
