#include "BotTestSupport.h"

#include "chess/ai/BoardStateEvaluator.h"
#include "chess/ai/FastPosition.h"
#include "chess/search/EvalBounds.h"
#include "chess/search/EvalTable.h"
#include "chess/search/TranspositionTable.h"
#include "chess/search/UndoInfo.h"

#include <gtest/gtest.h>

#include <random>

namespace Chess::AI {
namespace {

using Search::EvalTable;
using Search::Move;
using Search::MoveKind;
using Search::MoveList;
using Search::Position;
using Search::TranspositionTable;

Position Load(const char* fen) {
    const auto position = FastPosition(*Fen::Load(fen));
    EXPECT_TRUE(position.has_value()) << fen;
    return position.value_or(Position());
}

// Positions where every kind of move is on offer: castling both ways for both sides, en passant,
// promotion with and without a capture; then whatever long random games reach.
std::vector<Position> Positions() {
    std::vector<Position> positions = {
        Load("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1"),
        Load("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R b KQkq - 0 1"),
        Load("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2"),
        Load("4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 2"),
        Load("1n2k3/P7/8/8/8/8/7p/4K1N1 w - - 0 1"),
        Load("1n2k3/P7/8/8/8/8/7p/4K1N1 b - - 0 1"),
    };
    std::mt19937 rng(99);
    for (int game = 0; game < 30; ++game) {
        Position p;
        for (int ply = 0; ply < 200; ++ply) {
            MoveList moves;
            p.GenerateLegal(moves);
            if (moves.Empty()) break;
            if (ply % 5 == 0) positions.push_back(p);
            Search::UndoInfo undo;
            p.Make(moves[std::uniform_int_distribution<std::size_t>(0, moves.Size() - 1)(rng)], undo);
        }
    }
    return positions;
}

TEST(FastSearchParts, ScoreFollowsEveryMove) {
    int kinds[5] = {};
    for (Position p : Positions()) {
        const std::int32_t before = EvalTable::Of(p);
        ASSERT_EQ(before, BoardStateEvaluator::PositionOf(p.ToTiles()));
        // A side to move may gain at most MaxGain with one move; the search's cut above the
        // leaves relies on it.
        const std::int32_t maxGain = Search::MaxGain(p);
        MoveList moves;
        p.GenerateLegal(moves);
        for (const Move m : moves) {
            const std::int32_t delta = EvalTable::Delta(p, m);
            const std::int32_t gain = p.WhiteToMove() ? delta : -delta;
            EXPECT_LE(gain, maxGain) << m.From() << "-" << m.To();
            Search::UndoInfo undo;
            p.Make(m, undo);
            EXPECT_EQ(BoardStateEvaluator::PositionOf(p.ToTiles()), before + delta)
                << m.From() << "-" << m.To() << " kind " << static_cast<int>(m.Kind());
            p.Unmake(m, undo);
            ++kinds[static_cast<int>(m.Kind())];
        }
    }
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_GT(kinds[kind], 0) << "no move of kind " << kind << " was tried";
}

TEST(FastSearchParts, TableAnswersOnlyItsOwnDepthAndSearch) {
    TranspositionTable table(10);
    const std::uint64_t key = 0x123456789abcdef1ULL;
    const Move best(12, 28, MoveKind::DoublePush);
    EXPECT_FALSE(table.Probe(key, 3).found);

    table.Store(key, 3, -40, TranspositionTable::Bound::Lower, best);
    const auto same = table.Probe(key, 3);
    EXPECT_TRUE(same.found);
    EXPECT_EQ(same.value, -40);
    EXPECT_EQ(same.bound, TranspositionTable::Bound::Lower);
    EXPECT_EQ(same.move, best);

    // Another depth gets the move to try first, never the value.
    const auto shallower = table.Probe(key, 2);
    EXPECT_FALSE(shallower.found);
    EXPECT_EQ(shallower.move, best);
    // Another key in the same bucket (the low bits agree) knows nothing.
    EXPECT_FALSE(table.Probe(key ^ (std::uint64_t{1} << 40), 3).found);
    EXPECT_EQ(table.Probe(key ^ (std::uint64_t{1} << 40), 3).move, Move());

    // Both depths kept side by side; a new result for a depth replaces its old one only.
    table.Store(key, 2, 7, TranspositionTable::Bound::Exact, Move());
    table.Store(key, 3, 15, TranspositionTable::Bound::Upper, Move());
    EXPECT_EQ(table.Probe(key, 2).value, 7);
    EXPECT_EQ(table.Probe(key, 3).value, 15);
    EXPECT_EQ(table.Probe(key, 3).bound, TranspositionTable::Bound::Upper);
    EXPECT_EQ(table.Probe(key, 3).move, best) << "a result without a move keeps the known one";

    table.NewSearch();
    EXPECT_FALSE(table.Probe(key, 3).found);
    EXPECT_FALSE(table.Probe(key, 2).found);
    EXPECT_EQ(table.Probe(key, 3).move, Move());
}

TEST(FastSearchParts, TableSurvivesManySearches) {
    // The generation counter wraps after a few dozen searches; old entries must not come back.
    TranspositionTable table(8);
    for (int search = 0; search < 300; ++search) {
        EXPECT_FALSE(table.Probe(42, 1).found) << "search " << search;
        table.Store(42, 1, search, TranspositionTable::Bound::Exact, Move());
        EXPECT_EQ(table.Probe(42, 1).value, search);
        table.NewSearch();
    }
}

} // namespace
} // namespace Chess::AI
