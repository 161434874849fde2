#pragma once

#include "chess/BoardState.h"
#include "chess/Fen.h"
#include "chess/InitialPosition.h"
#include "chess/Random.h"
#include "chess/RandomSource.h"
#include "chess/ai/BoardEvaluator.h"
#include "chess/ai/SampleMoveChoosers.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Chess::AI::Testing {

inline BoardStatePtr Play(BoardStatePtr start, const std::vector<std::string>& moves) {
    for (const auto& m : moves) start = std::make_shared<const BoardState>(*start, m);
    return start;
}

inline BoardStatePtr PlayFromStart(const std::vector<std::string>& moves) {
    return Play(InitialState(), moves);
}

inline std::vector<std::string> MoveStrings(const BoardStateList& list) {
    std::vector<std::string> moves;
    for (const auto& s : list) moves.push_back(*s->lastMove);
    return moves;
}

// Stands in for the random source while it lives: answers every draw with `pick` (kept inside the
// range asked for) and remembers the ranges asked for.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() : previous(Random::SetSource(this)) {}
    ~ScriptedRandom() override { Random::SetSource(previous); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    int Range(int minInclusive, int maxExclusive) override {
        ranges.emplace_back(minInclusive, maxExclusive);
        return std::min(std::max(pick, minInclusive), maxExclusive - 1);
    }

    int pick = 0;
    std::vector<std::pair<int, int>> ranges;

private:
    RandomSource* previous;
};

// Every position the chooser can return, in the order of its tie list: draw r picks the r-th tie,
// so asking once for each possible draw lists them all. Also checks that each choice makes exactly
// one draw.
inline std::vector<std::string> ChooserTies(const BoardState& state, bool bestForWhite,
                                            const BoardEvaluator& evaluator) {
    ScriptedRandom random;
    std::vector<std::string> ties;
    int count = 1;
    for (int r = 0; r < count; ++r) {
        random.pick = r;
        random.ranges.clear();
        const BoardStatePtr chosen =
            SampleMoveChoosers::GetMoveByJustEvaluatingBoard(state, bestForWhite, evaluator);
        EXPECT_EQ(random.ranges.size(), 1u);
        if (!chosen || random.ranges.size() != 1) return ties;
        EXPECT_EQ(random.ranges[0].first, 0);
        count = random.ranges[0].second;
        ties.push_back(*chosen->lastMove);
    }
    return ties;
}

} // namespace Chess::AI::Testing
