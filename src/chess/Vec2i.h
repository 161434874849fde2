#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace Chess {

// A square coordinate: x is the file (0 = a .. 7 = h), y the rank index (0 = rank 1 .. 7 = rank 8).
// The chess core keeps its own small type so that it needs nothing from the engine.
struct Vec2i {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Vec2i, Vec2i) = default;
    friend constexpr auto operator<=>(Vec2i, Vec2i) = default;
};

} // namespace Chess

template <>
struct std::hash<Chess::Vec2i> {
    std::size_t operator()(Chess::Vec2i v) const noexcept {
        return std::hash<int>{}(v.x * 8 + v.y) ^ (std::hash<int>{}(v.y) << 1);
    }
};
