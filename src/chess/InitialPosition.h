#pragma once

#include "chess/BoardState.h"
#include "chess/Figure.h"

namespace Chess {

// The squares of a new game, [y][x]: row 0 is White's back rank.
inline constexpr Tiles initialTiles = [] {
    using F = Figure;
    Tiles t{};
    t[0] = {F::CastleWhite, F::HorseWhite,  F::BishopWhite, F::QueenWhite,
            F::KingWhite,   F::BishopWhite, F::HorseWhite,  F::CastleWhite};
    t[7] = {F::CastleBlack, F::HorseBlack,  F::BishopBlack, F::QueenBlack,
            F::KingBlack,   F::BishopBlack, F::HorseBlack,  F::CastleBlack};
    for (int x = 0; x < 8; ++x) {
        t[1][x] = F::PawnWhite;
        t[6][x] = F::PawnBlack;
    }
    return t;
}();

// The one initial position every game starts from (built from initialTiles on first use and shared
// for the whole run; its successors, once listed, are shared too).
const BoardStatePtr& InitialState();

} // namespace Chess
