#pragma once

namespace Chess {

// Which kings and rooks have moved: all the memory castling needs that the squares do not show.
// Positions of every kind inherit it, so the flags read as their own (state.whiteKingHasMoved) and
// pass from one kind to another in a single copy.
struct CastlingMemory {
    bool whiteKingHasMoved = false;
    bool blackKingHasMoved = false;
    // "Left" is the a-file rook, "Right" the h-file rook.
    bool whiteRookLeftHasMoved = false;
    bool blackRookLeftHasMoved = false;
    bool whiteRookRightHasMoved = false;
    bool blackRookRightHasMoved = false;
};

} // namespace Chess
