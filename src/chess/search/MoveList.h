#pragma once

#include "chess/search/Move.h"

#include <array>
#include <cstddef>

namespace Chess::Search {

// A fixed-size list, so listing moves never allocates. 512 bounds every placement of figures, even
// ones no game reaches: each target square is entered from at most eight line directions (the nearest
// figure on each, which covers sliders, king, pawns and castling) plus one knight per own knight.
class MoveList {
public:
    static constexpr std::size_t Capacity = 512;

    std::size_t Size() const { return size; }
    bool Empty() const { return size == 0; }
    Move operator[](std::size_t i) const { return moves[i]; }
    Move& operator[](std::size_t i) { return moves[i]; }
    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + size; }
    Move* Data() { return moves.data(); }
    void Resize(std::size_t n) { size = n; }

private:
    std::array<Move, Capacity> moves;
    std::size_t size = 0;
};

} // namespace Chess::Search
