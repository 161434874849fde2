#pragma once

#include "chess/Figure.h"

#include <array>

namespace Chess::AI {

// A lookup from every Figure value (Empty included) to a T, read like a map keyed by the figure.
template <typename T>
struct ByFigure {
    std::array<T, FigureCount> values{};

    constexpr const T& operator[](Figure f) const { return values[ToInt(f)]; }
    constexpr T& operator[](Figure f) { return values[ToInt(f)]; }
};

} // namespace Chess::AI
