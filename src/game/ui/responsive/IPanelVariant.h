#pragma once

#include "engine/util/Math.h"

namespace Engine {
class SceneObject;
}

namespace Chess::UI::Responsive {

// What the loader needs of any panel variant, whatever its widget record: the resolution it is laid
// out for and the panel object that is shown and hidden.
class IPanelVariant {
public:
    virtual ~IPanelVariant() = default;
    virtual Engine::Vec2i Size() const = 0;
    virtual Engine::SceneObject* FX() const = 0;
};

} // namespace Chess::UI::Responsive
