#pragma once

#include "chess/BoardSetup.h"
#include "chess/BoardState.h"

#include <string>
#include <string_view>

namespace Chess {

// Forsyth-Edwards notation in and out, mapped onto this system's castling memory:
// a missing K (Q) means the h-file (a-file) rook has "moved"; neither letter of a colour means its
// king has moved too; a king away from its home square always counts as moved. The en passant
// square becomes the pawn's double step as the last move. The two clock fields may be left out;
// they are checked but not kept.
class Fen {
public:
    Fen() = delete;

    static constexpr std::string_view initial = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

    // Throws FenError naming the bad field.
    static BoardSetup Parse(std::string_view fen);
    // The position, with check and legality tested and its moves not yet listed. Throws FenError
    // also when the side that just moved is left in check.
    static BoardStatePtr Load(std::string_view fen);
    // The clock fields are written as "0 1": positions do not count moves.
    static std::string Write(const BoardState& state);
};

} // namespace Chess
