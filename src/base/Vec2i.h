#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace Base {

// Two ints: a board square (file, rank index) in the chess core, a pixel position or size in the
// engine. One type, so values pass between the layers as they are.
struct Vec2i {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Vec2i, Vec2i) = default;
    friend constexpr auto operator<=>(Vec2i, Vec2i) = default;
};

} // namespace Base

template <>
struct std::hash<Base::Vec2i> {
    std::size_t operator()(Base::Vec2i v) const noexcept {
        return std::hash<int>{}(v.x * 8 + v.y) ^ (std::hash<int>{}(v.y) << 1);
    }
};
