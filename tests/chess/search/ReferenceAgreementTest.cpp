/*
 * Compares the fast move lister with the slower scanning rules, which serve as the reference. A
 * BoardState is turned into a PlainPosition and listed, and the result is matched entry by entry
 * with the successor states that the rules produce. This is done for fixed positions and their
 * successors, for perft counts, and along random games where both boards play the same moves side
 * by side. Since successors are paired by index, the order of the two lists is part of what is
 * tested.
 */
#include "SearchTestSupport.h"

#include "chess/ReferencePerft.h"
#include "chess/Rules.h"
#include "chess/search/Perft.h"

#include <random>

namespace Chess::Search {
namespace {

using namespace Testing;

// Positions with castling, en passant, promotion, pins and the bare-kings end within reach.
const char* const agreementFens[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r3k2r/8/8/8/8/8/6p1/R3K2R w KQkq - 0 1",
    "r3k2r/6P1/8/8/8/8/4p3/R3K2R b KQkq - 0 1",
    "r3k2r/1p6/8/8/8/n7/2P4p/R3K2R w KQkq - 0 1",
    "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
    "8/8/8/K2pP2r/8/8/8/7k w - d6 0 1",
    "8/8/8/8/k2Pp2Q/8/8/4K3 b - d3 0 1",
    "8/8/4k3/8/8/3q4/3K4/8 w - - 0 1",
    "3r4/4P3/8/8/8/8/k7/4K3 w - - 0 1",
    "4k3/1P6/8/8/8/8/6p1/4K2R b K - 0 1",
};

// Works on its own copy of the tiles. capturedAt is cleared before the target is written, because
// in an ordinary capture the two are the same square and the reverse order would wipe the figure
// that just arrived. En passant needs the separate clearing: e5 d6 empties d5. Promotion needs no
// case of its own, as placed is already the queen.
Tiles Apply(Tiles tiles, const ListedMove& m) {
    tiles[m.from.y][m.from.x] = Figure::Empty;
    tiles[m.capturedAt.y][m.capturedAt.x] = Figure::Empty;
    tiles[m.to.y][m.to.x] = m.placed;
    if (m.isCastling) {
        tiles[m.rookTo.y][m.rookTo.x] = tiles[m.rookFrom.y][m.rookFrom.x];
        tiles[m.rookFrom.y][m.rookFrom.x] = Figure::Empty;
    }
    return tiles;
}

// The fast list must name the same successors as the scanning rules, in the same order, with the
// same board, check, capture, promotion and castling. Returns the reference successors.
// The rules list the kings' moves even on a bare board; it is the position that asks for no list then.
bool OnlyKingsLeft(const BoardState& state) {
    // Returns at the first figure that is not a king. A board with a single king, or with nothing
    // on it, also counts as having only kings left.
    for (const auto& row : state.GetTiles())
        for (Figure f : row)
            if (f != Figure::Empty && f != Figure::KingWhite && f != Figure::KingBlack) return false;
    return true;
}

// The bare-kings rule is applied here so that the successor check and the recursive count end at
// the same positions.
BoardStateList ReferenceSuccessors(const BoardState& state) {
    return OnlyKingsLeft(state) ? BoardStateList{} : Rules::GetPossibleMovesByScan(state);
}

// Counts leaf positions: depth 0 is 1, and a position without successors adds 0 at any greater
// depth. From the starting position depth 2 gives 20 successors with 20 replies each, so 400.
std::uint64_t ReferenceCount(const BoardState& state, int depth) {
    if (depth == 0) return 1;
    std::uint64_t total = 0;
    for (const BoardStatePtr& next : ReferenceSuccessors(state)) total += ReferenceCount(*next, depth - 1);
    return total;
}

// Uses EXPECT throughout because a function that returns a value cannot use the ASSERT macros. The
// caller gets the reference list even after a mismatch; where names the position in the failure
// text.
BoardStateList ExpectSameSuccessors(const BoardState& state, const std::string& where) {
    const BoardStateList reference = ReferenceSuccessors(state);
    std::string error;
    const auto fast = MoveLister::List(PlainFromState(state), &error);
    EXPECT_TRUE(fast.has_value()) << where << ": " << error;
    if (!fast) return reference;
    EXPECT_EQ(fast->size(), reference.size()) << where;
    // Stops at the shorter list, so a difference in size, already reported above, does not lead to
    // reading past an end.
    for (std::size_t i = 0; i < std::min(fast->size(), reference.size()); ++i) {
        const ListedMove& m = (*fast)[i];
        const BoardState& r = *reference[i];
        const std::string at = where + ", move " + std::to_string(i) + " " + MoveText(m.from, m.to);
        EXPECT_EQ(MoveText(m.from, m.to), *r.lastMove) << at;
        EXPECT_EQ(Apply(state.GetTiles(), m), r.GetTiles()) << at;
        EXPECT_EQ(m.givesCheck, r.isCheck) << at;
        EXPECT_EQ(m.captured != Figure::Empty, r.justKilledAFigure) << at;
        EXPECT_EQ(m.isPromotion, r.justAscendedPawn) << at;
        EXPECT_EQ(m.isCastling, r.justCastled) << at;
        if (m.captured != Figure::Empty) {
            // The figure just taken belongs to the side that did not move, and it is the last
            // entry of that side's list.
            const FigureList& killed = IsWhite(m.moved) ? r.KilledBlacks : r.KilledWhites;
            EXPECT_FALSE(killed.empty()) << at;
            if (!killed.empty()) EXPECT_EQ(killed.back(), m.captured) << at;
        }
    }
    return reference;
}

// Goes two levels deep: the successors of the fixed position are compared, and then the successors
// of every one of those.
TEST(SearchAgreement, SuccessorsOfFixedPositions) {
    for (const char* fen : agreementFens) {
        const BoardStatePtr state = Fen::Load(fen);
        for (const BoardStatePtr& next : ExpectSameSuccessors(*state, fen))
            ExpectSameSuccessors(*next, std::string(fen) + " after " + *next->lastMove);
    }
}

TEST(SearchAgreement, PerftOfFixedPositions) {
    for (const char* fen : agreementFens) {
        const BoardStatePtr state = Fen::Load(fen);
        const PlainPosition plain = PlainFromState(*state);
        for (int depth = 1; depth <= 3; ++depth)
            EXPECT_EQ(*Perft::Count(plain, depth), ReferencePerft(*state, depth))
                << fen << " depth " << depth;
    }
}

// Plays a random game from fen, comparing every position on the way with the scanning rules, and
// the perft count now and then. The fast board plays the same moves alongside, so its incremental
// hash and its make/unmake are checked as well.
void PlayRandomGame(const char* fen, int plies, std::mt19937& random) {
    // The game is held twice, as the reference state and as the fast position, and both must start
    // from the same FEN. The copy in start is what the unwinding at the end is measured against.
    BoardStatePtr state = Fen::Load(fen);
    Position position = PositionFromFen(fen);
    const Position start = position;
    std::vector<std::pair<Move, UndoInfo>> played;
    for (int ply = 0; ply < plies; ++ply) {
        const std::string where = std::string(fen) + " ply " + std::to_string(ply);
        const BoardStateList successors = ExpectSameSuccessors(*state, where);
        // Counting to depth 2 with the scanning rules is repeated work on top of the successor
        // check, so it runs at plies 0, 16, 32 and so on.
        if (ply % 16 == 0) EXPECT_EQ(Perft::Count(position, 2), ReferenceCount(*state, 2)) << where;
        if (successors.empty()) break;
        const BoardStatePtr next = successors[random() % successors.size()];

        MoveList moves;
        position.GenerateLegalInListOrder(moves);
        ASSERT_EQ(moves.Size(), successors.size()) << where;
        // The chosen successor's place in the reference list picks the move for the fast board.
        // This holds because both lists have the same order; the size check above keeps the index
        // within moves.
        const auto index = static_cast<std::size_t>(std::find(successors.begin(), successors.end(), next) -
                                                    successors.begin());
        UndoInfo undo;
        position.Make(moves[index], undo);
        played.emplace_back(moves[index], undo);
        state = next;

        // A failed ASSERT leaves only this function, so the caller goes on with its next game.
        ASSERT_EQ(position.ToTiles(), state->GetTiles()) << where;
        EXPECT_EQ(position.InCheck(), state->isCheck) << where;
        EXPECT_EQ(position.Hash(), position.ComputeHash()) << where;
        // The position built afresh from the reference state must hash alike, which brings side to
        // move, castling rights and en passant into the comparison, not just the squares.
        EXPECT_EQ(position.Hash(), Position::FromPlain(PlainFromState(*state))->Hash()) << where;
    }
    // Moves are taken back last first, since an UndoInfo fits only the position that its own move
    // produced.
    for (auto it = played.rbegin(); it != played.rend(); ++it) position.Unmake(it->first, it->second);
    EXPECT_EQ(position.ToTiles(), start.ToTiles()) << fen;
    EXPECT_EQ(position.Hash(), start.Hash()) << fen;
    EXPECT_EQ(position.CastlingRights(), start.CastlingRights()) << fen;
    EXPECT_EQ(position.EnPassantSquare(), start.EnPassantSquare()) << fen;
}

TEST(SearchAgreement, RandomGamesFromFixedPositions) {
    // One generator runs through all the games, so adding a position to the list or changing the
    // number of games alters the games that follow.
    std::mt19937 random(20261223);
    for (const char* fen : agreementFens)
        for (int game = 0; game < 4; ++game) PlayRandomGame(fen, 60, random);
}

// Long games from the start run into the endings: promotions, lone kings, bare boards.
TEST(SearchAgreement, LongRandomGamesFromTheStart) {
    // The first entry of agreementFens has to stay the starting position for this test to do what
    // its name says.
    std::mt19937 random(42);
    for (int game = 0; game < 8; ++game) PlayRandomGame(agreementFens[0], 300, random);
}

} // namespace
} // namespace Chess::Search
