#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// The file letters and rank numbers on the board's frame. The frame carries a set that reads upright
// from White's side and one that reads upright from Black's; the set of the side on view is shown.
class BoardLabels : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> whiteSide;
    Engine::Ref<Engine::SceneObject> blackSide;

    void Update() override;
};
