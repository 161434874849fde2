#pragma once

#include "engine/util/Math.h"

namespace Engine {

// A rectangle in screen pixels or canvas units, y up: (x, y) is the bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Half-open, so a point on the edge between two neighbours belongs to exactly one of them.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine
