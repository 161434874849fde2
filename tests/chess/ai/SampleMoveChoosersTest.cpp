#include "BotTestSupport.h"

#include "chess/BoardSetup.h"
#include "chess/ai/BoardStateEvaluator.h"
#include "chess/ai/BotSelector.h"
#include "chess/ai/FastPosition.h"
#include "chess/ai/MiniMaxerBot.h"
#include "chess/ai/ReferenceSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace Chess::AI {
namespace {

using Testing::ChooserTies;
using Testing::MoveStrings;
using Testing::PlayFromStart;
using Testing::ScriptedRandom;

constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

BoardEvaluator EvaluatorOf(int level) {
    return BotSelector::Select(level)->Evaluator();
}

// The same evaluator hidden behind a plain function object, so the chooser must score the
// candidates one by one.
BoardEvaluator OneByOne(const BoardEvaluator& e) {
    return [e](const BoardState& s) { return e(s); };
}

std::int32_t ScoreOf(const BoardState& state, const std::string& move, const BoardEvaluator& e) {
    for (const auto& c : state.InitPossibleMoves())
        if (*c->lastMove == move) return e(*c);
    ADD_FAILURE() << "no move " << move;
    return 0;
}

const std::vector<std::string> fourDevelopingMoves = {"b1 c3", "d2 d4", "e2 e4", "g1 f3"};

TEST(SampleMoveChoosers, InitialPositionTiesByLevel) {
    const auto start = InitialState();
    const auto all = MoveStrings(start->InitPossibleMoves());
    struct Case {
        int level;
        std::vector<std::string> ties;
        std::int32_t best;
    } cases[] = {{1, all, 1}, {2, all, 0}, {3, fourDevelopingMoves, 50}, {4, fourDevelopingMoves, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const BoardEvaluator e = EvaluatorOf(c.level);
        EXPECT_EQ(ChooserTies(*start, true, e), c.ties);
        for (const auto& move : c.ties) EXPECT_EQ(ScoreOf(*start, move, e), c.best) << move;
    }
}

TEST(SampleMoveChoosers, ScholarsMateIsTakenFromLevelFour) {
    const auto state = PlayFromStart({"e2 e4", "e7 e5", "f1 c4", "b8 c6", "d1 h5", "g8 f6"});
    const BoardEvaluator level3 = EvaluatorOf(3);
    const BoardEvaluator level4 = EvaluatorOf(4);
    EXPECT_EQ(ChooserTies(*state, true, level4), std::vector<std::string>{"h5 f7"});
    EXPECT_EQ(ScoreOf(*state, "h5 f7", level4), Highest);
    // One ply deeper is what it takes: the capture is worth more than the mate at level 3.
    EXPECT_EQ(ChooserTies(*state, true, level3), std::vector<std::string>{"h5 e5"});
    EXPECT_EQ(ScoreOf(*state, "h5 e5", level3), 55);
}

TEST(SampleMoveChoosers, MateAndStalemateScoreAlikeFromLevelFour) {
    // White: king b6, queen g7; Black: king a8.
    const auto state = Fen::Load("k7/6Q1/1K6/8/8/8/8/8 w - - 0 1");
    const std::vector<std::string> expected = {"g7 f8", "g7 h8", "g7 a7", "g7 b7",
                                               "g7 g8", "g7 e5", "g7 g3", "g7 c7"};
    std::vector<std::string> inListOrder;
    for (const auto& m : MoveStrings(state->InitPossibleMoves()))
        if (std::find(expected.begin(), expected.end(), m) != expected.end()) inListOrder.push_back(m);
    ASSERT_EQ(inListOrder.size(), expected.size());

    const BoardEvaluator level4 = EvaluatorOf(4);
    EXPECT_EQ(ChooserTies(*state, true, level4), inListOrder);
    for (const auto& m : expected) EXPECT_EQ(ScoreOf(*state, m, level4), Highest) << m;
}

TEST(SampleMoveChoosers, ACandidateScoringTheStartingExtremeStillJoins) {
    // Whatever the side to move does, it is mated next: every candidate scores the worst value,
    // which is also where the chooser's best starts.
    struct Case {
        const char* fen;
        bool bestForWhite;
        std::vector<std::string> moves;
        std::int32_t score;
    } cases[] = {
        {"8/8/8/8/8/1q6/2k4P/K7 w - - 0 1",
         true,
         {"h2 h3", "h2 h4"},
         std::numeric_limits<std::int32_t>::min()},
        {"k7/2K4p/1Q6/8/8/8/8/8 b - - 0 1", false, {"h7 h6", "h7 h5"}, Highest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        const auto state = Fen::Load(c.fen);
        const BoardEvaluator level5 = EvaluatorOf(5);
        EXPECT_EQ(ChooserTies(*state, c.bestForWhite, level5), c.moves);
        EXPECT_EQ(ChooserTies(*state, c.bestForWhite, OneByOne(level5)), c.moves);
        for (const auto& m : c.moves) EXPECT_EQ(ScoreOf(*state, m, level5), c.score) << m;
        const BoardEvaluator extreme = [&c](const BoardState&) { return c.score; };
        EXPECT_EQ(ChooserTies(*state, c.bestForWhite, extreme), c.moves);
    }
}

// The chosen move comes with its moves listed; the lists the chooser made for the others are let go
// (a long game's history would keep them all), while a list that was there before stays.
TEST(SampleMoveChoosers, ReturnsTheListedObjectWithItsMovesReadyAndKeepsNoOtherNewList) {
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        const auto state = PlayFromStart({"e2 e4", "e7 e5"});
        const BoardStateList& listed = state->InitPossibleMoves();
        const BoardStatePtr listedEarlier = listed.front();
        listedEarlier->InitPossibleMoves();
        ScriptedRandom random;
        const BoardStatePtr chosen =
            SampleMoveChoosers::GetMoveByJustEvaluatingBoard(*state, true, EvaluatorOf(level));
        ASSERT_NE(chosen, nullptr);
        EXPECT_NE(std::find(listed.begin(), listed.end(), chosen), listed.end());
        EXPECT_NE(chosen->PossibleMoves(), nullptr);
        EXPECT_NE(listedEarlier->PossibleMoves(), nullptr);
        for (const auto& c : listed) {
            if (c == chosen || c == listedEarlier) continue;
            EXPECT_EQ(c->PossibleMoves(), nullptr) << *c->lastMove;
        }
        // The list is the one the position already held, not a new one.
        EXPECT_EQ(&state->InitPossibleMoves(), &listed);
        // What was let go comes back the same on demand.
        EXPECT_EQ(listed.back()->InitPossibleMoves().size(), listed.back()->ComputePossibleMoves().size());
    }
}

TEST(SampleMoveChoosers, BlackTakesTheLowestScore) {
    // After 1. e4 (50 for White) Black's best by position alone are the four moves back to 0.
    const auto state = PlayFromStart({"e2 e4"});
    const auto ties = ChooserTies(*state, false, EvaluatorOf(3));
    ASSERT_FALSE(ties.empty());
    for (const auto& m : ties) EXPECT_EQ(ScoreOf(*state, m, EvaluatorOf(3)), 0) << m;
    EXPECT_EQ(ties, (std::vector<std::string>{"b8 c6", "d7 d5", "e7 e5", "g8 f6"}));
}

TEST(SampleMoveChoosers, WholeSearchAndOneByOneScoringTieAlike) {
    // The minimax bots' chooser path classifies all candidates in one search; it must give the
    // very tie list of scoring them one at a time, for either side and also for the side not to
    // move.
    const std::vector<std::vector<std::string>> games = {
        {},
        {"e2 e4", "e7 e5", "f1 c4", "b8 c6", "d1 h5", "g8 f6"},
        {"d2 d4", "d7 d5", "c2 c4", "e7 e6", "b1 c3", "g8 f6", "c1 g5"},
        {"e2 e4", "c7 c5", "g1 f3", "d7 d6", "d2 d4", "c5 d4", "f3 d4", "g8 f6", "b1 c3", "a7 a6"},
    };
    for (int level = 4; level <= 6; ++level)
        for (const auto& moves : games)
            for (bool bestForWhite : {true, false}) {
                SCOPED_TRACE(::testing::Message() << "level " << level << " after " << moves.size()
                                                  << " moves, bestForWhite " << bestForWhite);
                const auto state = PlayFromStart(moves);
                const BoardEvaluator e = EvaluatorOf(level);
                EXPECT_EQ(ChooserTies(*state, bestForWhite, e),
                          ChooserTies(*state, bestForWhite, OneByOne(e)));
            }
}

TEST(SampleMoveChoosers, BoardsTheFastBoardCannotHoldAreScoredTheReferenceWay) {
    // A hand-made board with a white pawn stuck on the last rank: the fast board refuses it, and
    // the minimax bots score it, and its successors, by the reference search instead.
    BoardSetup setup;
    setup.tiles[0][4] = Figure::KingWhite;
    setup.tiles[0][3] = Figure::QueenWhite;
    setup.tiles[7][2] = Figure::PawnWhite;
    setup.tiles[7][4] = Figure::KingBlack;
    setup.tiles[6][7] = Figure::PawnBlack;
    setup.whiteKingHasMoved = setup.blackKingHasMoved = true;
    const BoardState state(setup);
    ASSERT_FALSE(FastPosition(state).has_value());
    for (int depth = 1; depth <= 2; ++depth) {
        SCOPED_TRACE(depth);
        const BoardEvaluator fast = MiniMaxerBot(depth).Evaluator();
        const BoardEvaluator reference = [depth](const BoardState& s) {
            return ReferenceSearch::EvaluateForState(s, depth, ReferenceSearch::Lowest,
                                                     ReferenceSearch::Highest);
        };
        EXPECT_EQ(fast(state), reference(state));
        EXPECT_EQ(ChooserTies(state, true, fast), ChooserTies(state, true, reference));
    }
}

TEST(SampleMoveChoosers, NoMoveGivesNothingAndDrawsNothing) {
    const auto mated = PlayFromStart({"f2 f3", "e7 e5", "g2 g4", "d8 h4"});
    for (int level = 1; level <= 8; level += 3) {
        ScriptedRandom random;
        EXPECT_EQ(SampleMoveChoosers::GetMoveByJustEvaluatingBoard(*mated, true, EvaluatorOf(level)),
                  nullptr);
        EXPECT_TRUE(random.ranges.empty());
    }
}

TEST(SampleMoveChoosers, SeededDrawsRepeat) {
    const auto start = InitialState();
    const BoardEvaluator e = EvaluatorOf(1);
    std::vector<BoardStatePtr> first, second;
    Random::Seed(7);
    for (int i = 0; i < 10; ++i)
        first.push_back(SampleMoveChoosers::GetMoveByJustEvaluatingBoard(*start, true, e));
    Random::Seed(7);
    for (int i = 0; i < 10; ++i)
        second.push_back(SampleMoveChoosers::GetMoveByJustEvaluatingBoard(*start, true, e));
    EXPECT_EQ(first, second);
    // Ten uniform draws among twenty moves that all came out the same would mean no draw at all.
    EXPECT_LT(std::count(first.begin(), first.end(), first.front()), 10);
}

} // namespace
} // namespace Chess::AI
