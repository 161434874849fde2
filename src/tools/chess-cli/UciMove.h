#pragma once

#include "chess/BoardState.h"

#include <string>
#include <string_view>

namespace ChessCli {

// Long algebraic notation as UCI writes it: "e2e4", castling as the king's two-square move "e1g1",
// a promotion with its letter "e7e8q".
class UciMove {
public:
    UciMove() = delete;

    // The successor of state that move names. std::invalid_argument saying why when the token is
    // malformed, promotes to anything but a queen, or is not a legal move here.
    static Chess::BoardStatePtr Resolve(const Chess::BoardState& state, std::string_view move);
    // next is a successor of its position; the "q" of a promotion included.
    static std::string Of(const Chess::BoardState& next);
};

} // namespace ChessCli
