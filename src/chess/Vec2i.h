#pragma once

#include "base/Vec2i.h"

namespace Chess {

// A square coordinate: x is the file (0 = a .. 7 = h), y the rank index (0 = rank 1 .. 7 = rank 8).
// The engine's Vec2i is the same type, so the game passes squares between the layers as they are.
using Vec2i = Base::Vec2i;

} // namespace Chess
