#pragma once

#include "chess/BoardState.h"

#include <string>
#include <string_view>

namespace Chess {

// Standard algebraic notation ("Nf3", "exd5", "O-O", "e8=Q+"), as other chess programs write it.
// Our rules promote to a queen only, so "=Q" is the one promotion there is.
class San {
public:
    San() = delete;

    // The SAN of next, which must be one of state's successors (MoveError otherwise). Lists the
    // moves of state and of next (for the check and mate marks) when they are not listed yet.
    static std::string Of(const BoardState& state, const BoardState& next);

    // The successor of state that san names. Accepts what players and programs write besides the
    // strict form: "0-0", a missing or extra "+"/"#", annotations ("!?"), "=Q", "Q" or nothing
    // for a promotion, an "x" left out. Throws MoveError naming the move when it names no successor, more
    // than one, or a promotion to anything but a queen.
    static BoardStatePtr Resolve(const BoardState& state, std::string_view san);
};

} // namespace Chess
