#pragma once

#include "engine/util/Math.h"

namespace Chess::UI::Responsive {

// How a variant's canvas fits a screen of another shape than its own: a screen narrower than the
// variant keeps the variant's width in view (0), a wider one its height (1), so nothing falls off.
inline float MatchWidthOrHeight(Engine::Vec2i variant, Engine::Vec2i screen) {
    const float variantAspect = variant.y > 0 ? float(variant.x) / float(variant.y) : 1.0f;
    const float screenAspect = screen.y > 0 ? float(screen.x) / float(screen.y) : 1.0f;
    return screenAspect < variantAspect ? 0.0f : 1.0f;
}

} // namespace Chess::UI::Responsive
