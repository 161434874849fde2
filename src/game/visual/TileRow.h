#pragma once

#include <array>

class TileVisual;

// One rank of the board's tiles, indexed by file.
struct TileRow {
    std::array<TileVisual*, 8> tiles{};

    TileVisual*& operator[](int index) { return tiles[std::size_t(index)]; }
    TileVisual* operator[](int index) const { return tiles[std::size_t(index)]; }
};
