#include "TestPositions.h"

#include "chess/Fen.h"
#include "chess/InitialPosition.h"
#include "chess/Rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

namespace Chess {
namespace {

// The fast board's list against the reference scan: the same moves in the same order, and every
// field of every successor the same.
void ExpectSameLists(const BoardState& state, const std::string& where) {
    const BoardStateList fast = Rules::GetPossibleMoves(state);
    const BoardStateList scan = Rules::GetPossibleMovesByScan(state);
    ASSERT_EQ(Testing::MoveStrings(fast), Testing::MoveStrings(scan)) << where;
    for (std::size_t i = 0; i < fast.size(); ++i) {
        Testing::ExpectSameState(*fast[i], *scan[i], where + " then " + *scan[i]->lastMove);
        EXPECT_EQ(fast[i]->PossibleMoves(), nullptr);
    }
}

// Positions that exercise castling refusals, en passant, promotion, pins and checks.
constexpr const char* suite[] = {
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
    "4k3/8/8/8/8/8/4p3/R3K2R w KQ - 0 1",
    "4k3/8/8/8/8/n7/8/R3K2R w KQ - 0 1",
    "r3k2r/2P5/8/8/8/8/6p1/R3K2R b KQkq - 0 1",
    "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 1",
    "4k3/8/8/2pP4/8/8/8/4K3 w - c6 0 1",
    "8/8/8/K2pP2r/8/8/8/7k w - d6 0 1",
    "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1",
    "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1",
};

TEST(FastList, AgreesWithTheScanOnTheSuiteTwoPliesDeep) {
    for (const char* fen : suite) {
        const auto root = Fen::Load(fen);
        ExpectSameLists(*root, fen);
        for (const auto& child : Rules::GetPossibleMovesByScan(*root)) {
            ExpectSameLists(*child, std::string(fen) + " after " + *child->lastMove);
            if (HasFailure()) return;
        }
    }
}

TEST(FastList, AgreesWithTheScanAlongRandomGames) {
    std::mt19937 random(20261223);
    for (int game = 0; game < 40; ++game) {
        // Most games start from the initial position, some from the suite's castling and promotion positions.
        BoardStatePtr state = game < 28 ? InitialState() : Fen::Load(suite[game % std::size(suite)]);
        std::string path = "game " + std::to_string(game) + ":";
        for (int ply = 0; ply < 150; ++ply) {
            ExpectSameLists(*state, path);
            if (HasFailure()) return;
            const BoardStateList moves = Rules::GetPossibleMovesByScan(*state);
            if (moves.empty()) break;
            state = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
            path += " " + *state->lastMove + ",";
        }
    }
}

TEST(FastList, HandMadeBoardsTakeTheReferenceRoad) {
    // A pawn on its own back rank and a board without kings are beyond the fast board; the list
    // must still come out, the same either way.
    Tiles tiles{};
    tiles[0][4] = Figure::KingWhite;
    tiles[7][4] = Figure::KingBlack;
    tiles[0][1] = Figure::PawnWhite;
    ExpectSameLists(BoardState(tiles), "pawn on b1");
    Tiles bare{};
    bare[0][4] = Figure::KingWhite;
    bare[7][4] = Figure::KingBlack;
    ExpectSameLists(BoardState(bare), "bare kings"); // the list itself has the kings' steps
    Tiles noKings{};
    noKings[3][3] = Figure::QueenWhite;
    noKings[5][5] = Figure::HorseBlack;
    const BoardState kingless(noKings);
    ExpectSameLists(kingless, "no kings");
    EXPECT_FALSE(Rules::GetPossibleMoves(kingless).empty());
}

TEST(FastList, AgreesOnHandMadeBoardsTheFastBoardWouldReadDifferently) {
    // A bare board is never tested for check, so its castling reads the recorded "not in check".
    Tiles inCheck{};
    inCheck[0][0] = Figure::CastleWhite;
    inCheck[0][4] = Figure::KingWhite;
    inCheck[0][7] = Figure::CastleWhite;
    inCheck[4][4] = Figure::CastleBlack;
    inCheck[7][1] = Figure::KingBlack;
    ExpectSameLists(BoardState(inCheck), "bare board in check");

    // A recorded two-square step backwards, ending beside a pawn on its seventh rank: the diagonal
    // onto the back rank counts as en passant and promotes.
    BoardSetup backwards;
    backwards.tiles[1][3] = Figure::PawnWhite;
    backwards.tiles[1][4] = Figure::PawnBlack;
    backwards.tiles[3][7] = Figure::KingWhite;
    backwards.tiles[7][0] = Figure::KingBlack;
    backwards.whiteTurnNext = false;
    backwards.lastMove = "d4 d2";
    ExpectSameLists(BoardState(backwards), "white pawn stepped d4 d2");
}

// Castling memory through play: rooks that leave and come back, a rook from the other wing on
// the corner, a corner rook taken by a promoting pawn, checks and en passant that would expose the king.
TEST(FastList, AgreesAlongGamesThatProbeCastlingAndEnPassant) {
    struct Case {
        const char* fen;
        std::vector<std::string> moves;
    };
    for (const Case& c : {
             Case{"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
                  {"h1 h5", "a8 a5", "h5 h1", "a5 a8", "a1 b1", "h8 g8", "b1 a1", "g8 h8"}},
             Case{"4k3/8/8/8/8/8/8/R3K3 w KQ - 0 1", {"a1 a3", "e8 e7", "a3 h3", "e7 e8", "h3 h1", "e8 d8"}},
             Case{"4k3/8/8/8/8/8/6p1/R3K2R b KQ - 0 1", {"g2 h1", "e1 f2"}},
             Case{"4k3/8/8/8/8/8/6p1/R3KB1R b KQ - 0 1", {"g2 h1", "a1 a2"}},
             Case{"r3k2r/1P6/8/8/8/8/8/4K3 w kq - 0 1", {"b7 a8", "e8 e7"}},
             Case{"4k3/8/8/8/8/8/8/R3K2R b KQ - 0 1", {"e8 d8", "e1 e2", "d8 e8", "e2 e1"}},
             Case{"7b/3p4/8/4P3/8/8/8/K6k b - - 0 1", {"d7 d5"}},
             Case{"4k3/2p5/8/3P4/1K6/8/8/8 b - - 0 1", {"c7 c5"}},
             Case{"4k3/8/8/8/1p6/8/P7/4K2R w K - 0 1", {"a2 a4", "b4 a3", "h1 h8", "e8 d7"}},
         }) {
        SCOPED_TRACE(c.fen);
        BoardStatePtr state = Fen::Load(c.fen);
        ExpectSameLists(*state, "start");
        for (const std::string& move : c.moves) {
            const BoardStateList next = Rules::GetPossibleMovesByScan(*state);
            const auto played = std::find_if(next.begin(), next.end(),
                                             [&](const BoardStatePtr& s) { return *s->lastMove == move; });
            ASSERT_NE(played, next.end()) << move << " is not listed";
            state = *played;
            ExpectSameLists(*state, "after " + move);
        }
    }
}

} // namespace
} // namespace Chess
