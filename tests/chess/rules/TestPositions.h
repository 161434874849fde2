/*
 * Helpers that turn positions into plain values a test can compare. Play carries a state through a
 * list of moves, MoveStrings and MovesFrom give the legal moves as "e2 e4" texts in list order,
 * and ExpectSameState compares two states field by field.
 */
#pragma once

#include "chess/BoardState.h"
#include "chess/Fen.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Chess::Testing {

inline std::vector<std::string> MoveStrings(const BoardStateList& list) {
    std::vector<std::string> moves;
    // Each state in the list must have been reached by a move, since lastMove is dereferenced
    // unchecked.
    for (const auto& s : list) moves.push_back(*s->lastMove);
    return moves;
}

// The legal moves of the figure on square (e.g. "e1"), in list order.
inline std::vector<std::string> MovesFrom(const BoardState& state, std::string_view square) {
    std::vector<std::string> moves;
    // A move's text begins with its start square, so a prefix test is enough; a move that only
    // ends on the square does not match.
    for (const auto& m : MoveStrings(state.InitPossibleMoves()))
        if (m.starts_with(square)) moves.push_back(m);
    return moves;
}

// start with the moves played through the constructor in mode Full.
inline BoardStatePtr Play(BoardStatePtr start, const std::vector<std::string>& moves) {
    // Each state is built from the one before, and only the local pointer moves on, so the
    // caller's start position stays usable. An empty list returns start itself.
    for (const auto& m : moves) start = std::make_shared<const BoardState>(*start, m);
    return start;
}

// Every field of two positions, the squares and the captured lists.
inline void ExpectSameState(const BoardState& a, const BoardState& b, const std::string& where) {
    SCOPED_TRACE(where);
    // These checks do not stop at the first difference, so one run reports all fields that differ.
    EXPECT_EQ(a.lastMove, b.lastMove);
    EXPECT_EQ(a.lastMovedFrom, b.lastMovedFrom);
    EXPECT_EQ(a.lastMovedTo, b.lastMovedTo);
    EXPECT_EQ(a.lastMoveByWhite, b.lastMoveByWhite);
    EXPECT_EQ(a.lastMoveByBlack, b.lastMoveByBlack);
    EXPECT_EQ(a.whiteTurnNext, b.whiteTurnNext);
    EXPECT_EQ(a.blackTurnNext, b.blackTurnNext);
    EXPECT_EQ(a.isCheck, b.isCheck);
    EXPECT_EQ(a.IsLegal, b.IsLegal);
    EXPECT_EQ(a.whiteKingHasMoved, b.whiteKingHasMoved);
    EXPECT_EQ(a.blackKingHasMoved, b.blackKingHasMoved);
    EXPECT_EQ(a.whiteRookLeftHasMoved, b.whiteRookLeftHasMoved);
    EXPECT_EQ(a.blackRookLeftHasMoved, b.blackRookLeftHasMoved);
    EXPECT_EQ(a.whiteRookRightHasMoved, b.whiteRookRightHasMoved);
    EXPECT_EQ(a.blackRookRightHasMoved, b.blackRookRightHasMoved);
    EXPECT_EQ(a.justAscendedPawn, b.justAscendedPawn);
    EXPECT_EQ(a.justKilledAFigure, b.justKilledAFigure);
    EXPECT_EQ(a.justCastled, b.justCastled);
    // Compared as booleans, so a failure says that the lists differ but not how.
    EXPECT_TRUE(a.KilledWhites == b.KilledWhites);
    EXPECT_TRUE(a.KilledBlacks == b.KilledBlacks);
    EXPECT_TRUE(a.GetTiles() == b.GetTiles());
}

} // namespace Chess::Testing
