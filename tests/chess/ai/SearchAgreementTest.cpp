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
        auto p = RandomGamePositions(20261223, 20, 200, 9);
        auto b = BotGamePositions(4242, 9, 120, 7);
        p.insert(p.end(), b.begin(), b.end());
        return p;
    }();
    return positions;
}

// How much work a search three plies below the candidates is, roughly: the moves of the moves.
std::size_t Breadth(const BoardState& state) {
    std::size_t n = 0;
    for (const auto& c : state.InitPossibleMoves()) n += c->InitPossibleMoves().size();
    return n;
}

// The reference takes long three plies deep, so that depth runs on the 200 positions from play
// with the narrowest trees (mostly endgames, where transpositions and mates abound) plus every
// tenth of the others (openings and middlegames).
const std::vector<BoardStatePtr>& PositionsForDepthThree() {
    static const std::vector<BoardStatePtr> positions = [] {
        std::vector<std::pair<std::size_t, BoardStatePtr>> byBreadth;
        for (const auto& p : PositionsFromPlay()) byBreadth.emplace_back(Breadth(*p), p);
        std::stable_sort(byBreadth.begin(), byBreadth.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<BoardStatePtr> chosen;
        for (std::size_t i = 0; i < byBreadth.size(); ++i)
            if (i < 200 || i % 10 == 0) chosen.push_back(byBreadth[i].second);
        return chosen;
    }();
    return positions;
}

// For every candidate of state: the fast evaluator's score equals the reference search's, and
// the fast chooser path finds exactly the candidates with the reference's best score.
void ExpectAgreement(const MiniMaxEvaluator& fast, const BoardState& state) {
    const int depth = fast.Depth();
    const BoardStateList& list = state.InitPossibleMoves();
    std::vector<std::int32_t> reference;
    for (const BoardStatePtr& c : list) {
        reference.push_back(
            ReferenceSearch::EvaluateForState(*c, depth, ReferenceSearch::Lowest, ReferenceSearch::Highest));
        EXPECT_EQ(fast(*c), reference.back()) << *c->lastMove;
    }
    for (bool bestForWhite : {true, false}) {
        const std::int32_t best = bestForWhite ? *std::max_element(reference.begin(), reference.end())
                                               : *std::min_element(reference.begin(), reference.end());
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < reference.size(); ++i)
            if (reference[i] == best) expected.push_back(i);
        const auto ties = fast.BestCandidates(list, bestForWhite);
        ASSERT_TRUE(ties.has_value());
        EXPECT_EQ(*ties, expected) << "bestForWhite " << bestForWhite;
    }
}

void ExpectAgreementOn(const std::vector<BoardStatePtr>& positions, int depth, int shard, int shards) {
    const MiniMaxerBot bot(depth);
    const auto* fast = bot.Evaluator().target<MiniMaxEvaluator>();
    ASSERT_NE(fast, nullptr);
    for (std::size_t i = static_cast<std::size_t>(shard); i < positions.size();
         i += static_cast<std::size_t>(shards)) {
        SCOPED_TRACE(::testing::Message() << "depth " << depth << " at " << Fen::Write(*positions[i]));
        ExpectAgreement(*fast, *positions[i]);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Split four ways so the slow reference runs in parallel under ctest.
constexpr int Shards = 4;
class SearchAgreement : public ::testing::TestWithParam<int> {};

TEST_P(SearchAgreement, LevelsFourAndFiveOnPositionsFromPlay) {
    for (int depth = 1; depth <= 2; ++depth)
        ExpectAgreementOn(PositionsFromPlay(), depth, GetParam(), Shards);
}

TEST_P(SearchAgreement, LevelSixOnPositionsFromPlay) {
    ExpectAgreementOn(PositionsForDepthThree(), 3, GetParam(), Shards);
}

INSTANTIATE_TEST_SUITE_P(Shards, SearchAgreement, ::testing::Range(0, Shards));

TEST(SearchAgreementDeep, LevelsSevenAndEightOnSmallPositions) {
    // Deeper still, only positions with few moves below them: the narrowest positions from play,
    // and endgames where mates, stalemates, en passant, castling and promotion lie within reach.
    std::vector<BoardStatePtr> positions;
    for (const char* fen : {
             "k7/6Q1/1K6/8/8/8/8/8 w - - 0 1",     // queen against king: mates and stalemates
             "8/8/8/8/8/2k5/1r6/K7 b - - 0 1",     // rook against king, Black mates
             "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2",  // en passant open at the root only
             "r3k3/8/8/8/8/8/8/R3K2R w KQq - 0 1", // castling on both wings, rooks to lose
             "8/P6k/8/8/8/8/6Kp/8 w - - 0 1",      // both sides promote
         })
        positions.push_back(Fen::Load(fen));
    const auto& narrow = PositionsForDepthThree();
    for (std::size_t i = 0; i < 4; ++i) positions.push_back(narrow[i]);

    for (int depth = 4; depth <= 5; ++depth) {
        const MiniMaxerBot bot(depth);
        const auto* fast = bot.Evaluator().target<MiniMaxEvaluator>();
        ASSERT_NE(fast, nullptr);
        for (const auto& p : positions) {
            SCOPED_TRACE(::testing::Message() << "depth " << depth << " at " << Fen::Write(*p));
            ExpectAgreement(*fast, *p);
            if (HasFatalFailure()) return;
        }
    }
}

} // namespace
} // namespace Chess::AI
