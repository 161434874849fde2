/*
 * Judges a position by asking first whether the side to move has a move, and only then by the
 * figures left and by check; a second function puts the verdict into words.
 */
#include "chess/GameEnd.h"

namespace Chess {
namespace {

bool OnlyKingsLeft(const BoardState& state) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const Figure f = state.At(x, y);
            if (f != Figure::Empty && f != Figure::KingWhite && f != Figure::KingBlack) return false;
        }
    return true;
}

} // namespace

GameEnd EndOf(const BoardState& state) {
    // This has to come first, because the check test below tells mate from stalemate only for a
    // side that cannot move.
    if (state.CanMakeMove()) return GameEnd::None;
    // The two bare kings are a draw before any move is looked for.
    if (OnlyKingsLeft(state)) return GameEnd::OnlyTwoKings;
    if (!state.isCheck) return GameEnd::Stalemate;
    // The side to move is the one mated, so White to move means that Black has won.
    return state.whiteTurnNext ? GameEnd::BlackWins : GameEnd::WhiteWins;
}

std::string Describe(GameEnd end) {
    switch (end) {
    case GameEnd::WhiteWins:
        return "checkmate: White wins";
    case GameEnd::BlackWins:
        return "checkmate: Black wins";
    case GameEnd::Stalemate:
        return "stalemate: draw";
    case GameEnd::OnlyTwoKings:
        return "only the two kings: draw";
    case GameEnd::None:
        break;
    }
    return {};
}

} // namespace Chess
