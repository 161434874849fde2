#pragma once

#include "chess/Figure.h"

#include <cstdint>

namespace Chess::Search {

// What Position::Make overwrites and Position::Unmake puts back.
struct UndoInfo {
    std::uint64_t hash = 0;
    Figure captured = Figure::Empty;
    std::uint8_t castling = 0;
    std::uint8_t enPassant = 0;
};

} // namespace Chess::Search
