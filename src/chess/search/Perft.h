#pragma once

#include "chess/Vec2i.h"
#include "chess/search/PlainPosition.h"
#include "chess/search/Position.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Chess::Search {

// Counting move sequences (perft) on the fast board; the last ply is counted without being made.
class Perft {
public:
    Perft() = delete;

    struct Entry {
        Vec2i from{};
        Vec2i to{};
        std::uint64_t nodes = 0;
    };

    // The number of move sequences of length depth; depth 0 counts the position itself.
    // position is changed while counting and restored before returning.
    static std::uint64_t Count(Position& position, int depth);

    // The count below each legal move, in the game's list order (depth >= 1).
    static std::vector<Entry> Divide(Position& position, int depth);

    // The same from plain data; fails (with the reason in error) for a position the board refuses.
    static std::optional<std::uint64_t> Count(const PlainPosition& plain, int depth,
                                              std::string* error = nullptr);
    static std::optional<std::vector<Entry>> Divide(const PlainPosition& plain, int depth,
                                                    std::string* error = nullptr);
};

} // namespace Chess::Search
