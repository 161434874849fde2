#include "BotTestSupport.h"

#include "chess/ai/BotSelector.h"
#include "chess/ai/MiniMaxEvaluator.h"
#include "chess/ai/MiniMaxerBot.h"
#include "chess/ai/ReferenceSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace Chess::AI {
namespace {

using Testing::MoveStrings;

// Positions met in play: seeded random games (which reach odd material balances, hanging figures
// and bare endgames) and seeded games between bots of levels 2 to 4 (which reach the mates and
// exchanges the bots themselves walk into). Every position kept still has a move.
std::vector<BoardStatePtr> RandomGamePositions(std::uint32_t seed, int games, int plies, int every) {
    std::mt19937 rng(seed);
    std::vector<BoardStatePtr> kept;
    for (int g = 0; g < games; ++g) {
        BoardStatePtr state = InitialState();
        for (int ply = 0; ply < plies; ++ply) {
            const BoardStateList moves = state->ComputePossibleMoves();
            if (moves.empty()) break;
            if (ply % every == every - 1) kept.push_back(state);
            state = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
        }
    }
    return kept;
}

std::vector<BoardStatePtr> BotGamePositions(std::uint32_t seed, int games, int plies, int every) {
    Random::Seed(seed);
    std::vector<BoardStatePtr> kept;
    for (int g = 0; g < games; ++g) {
        const auto white = BotSelector::Select(2 + g % 3);
        const auto black = BotSelector::Select(2 + (g + 1) % 3);
        BoardStatePtr state = InitialState();
        for (int ply = 0; ply < plies; ++ply) {
            if (state->InitPossibleMoves().empty()) break;
            if (ply % every == every - 1) kept.push_back(state);
            const Bot& bot = state->whiteTurnNext ? *white : *black;
            state = SampleMoveChoosers::GetMoveByJustEvaluatingBoard(*state, state->whiteTurnNext,
                                                                     bot.Evaluator());
        }
    }
    return kept;
}

const std::vector<BoardStatePtr>& PositionsFromPlay() {
    static const std::vector<BoardStatePtr> positions = [] {
        auto p = RandomGamePositions(20261223, 14, 160, 11);
        auto b = BotGamePositions(4242, 9, 120, 7);
        p.insert(p.end(), b.begin(), b.end());
        return p;
    }();
    return positions;
}

// For every candidate of state: the fast evaluator's score equals the reference search's, and
// the fast chooser path finds exactly the candidates with the reference's best score.
void ExpectAgreement(const BoardState& state, int depth, std::uint64_t& candidates) {
    const MiniMaxerBot bot(depth);
    const auto* fast = bot.Evaluator().target<MiniMaxEvaluator>();
    ASSERT_NE(fast, nullptr);
    const BoardStateList& list = state.InitPossibleMoves();
    std::vector<std::int32_t> reference;
    for (const BoardStatePtr& c : list) {
        reference.push_back(
            ReferenceSearch::EvaluateForState(*c, depth, ReferenceSearch::Lowest, ReferenceSearch::Highest));
        EXPECT_EQ((*fast)(*c), reference.back()) << *c->lastMove;
        ++candidates;
    }
    for (bool bestForWhite : {true, false}) {
        const std::int32_t best = bestForWhite ? *std::max_element(reference.begin(), reference.end())
                                               : *std::min_element(reference.begin(), reference.end());
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < reference.size(); ++i)
            if (reference[i] == best) expected.push_back(i);
        const auto ties = fast->BestCandidates(list, bestForWhite);
        ASSERT_TRUE(ties.has_value());
        EXPECT_EQ(*ties, expected) << "bestForWhite " << bestForWhite;
    }
}

std::string Where(const BoardState& state) {
    return Fen::Write(state);
}

TEST(SearchAgreement, LevelsFourToSixOnPositionsFromPlay) {
    const auto& positions = PositionsFromPlay();
    ASSERT_GE(positions.size(), 200u);
    for (int depth = 1; depth <= 3; ++depth) {
        std::uint64_t candidates = 0;
        for (const auto& p : positions) {
            SCOPED_TRACE(::testing::Message() << "depth " << depth << " at " << Where(*p));
            ExpectAgreement(*p, depth, candidates);
            if (HasFatalFailure()) return;
        }
        RecordProperty("candidates at depth " + std::to_string(depth), std::to_string(candidates));
    }
}

TEST(SearchAgreement, LevelsSevenAndEightOnSmallPositions) {
    // The reference is slow this deep, so only positions with few moves below them: late
    // positions from play, and endgames where mates and stalemates lie within reach.
    std::vector<BoardStatePtr> positions;
    for (const auto& p : PositionsFromPlay()) {
        int figures = 0;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) figures += p->At(x, y) != Figure::Empty;
        if (figures <= 7 && p->InitPossibleMoves().size() <= 16) positions.push_back(p);
    }
    for (const char* fen : {
             "k7/6Q1/1K6/8/8/8/8/8 w - - 0 1",     // queen against king: mates and stalemates
             "8/8/8/8/8/2k5/1r6/K7 b - - 0 1",     // rook against king, Black mates
             "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2",  // en passant open at the root only
             "r3k3/8/8/8/8/8/8/R3K2R w KQq - 0 1", // castling on both wings, rooks to lose
             "8/P6k/8/8/8/8/6Kp/8 w - - 0 1",      // both sides promote
         })
        positions.push_back(Fen::Load(fen));
    for (int depth = 4; depth <= 5; ++depth) {
        std::uint64_t candidates = 0;
        int searched = 0;
        for (const auto& p : positions) {
            if (depth == 5 && searched == 6) break;
            SCOPED_TRACE(::testing::Message() << "depth " << depth << " at " << Where(*p));
            ExpectAgreement(*p, depth, candidates);
            ++searched;
            if (HasFatalFailure()) return;
        }
        EXPECT_GT(searched, 3);
    }
}

} // namespace
} // namespace Chess::AI
