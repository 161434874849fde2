#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/demo/ChessUiEngine.h"

namespace Demo {

// Drives the picking board: sets up the pieces, then on every fixed step names the cell under the
// pointer and moves the highlight onto it. Pointing off the board keeps the last cell shown.
class Main : public Engine::Behaviour {
public:
    Engine::Ref<ChessUiEngine> uiEngine;
    Engine::Ref<Engine::Text> cell;
    Engine::Ref<Engine::SceneObject> brightSquare;

    void Start() override;
    void FixedUpdate() override;

    bool IsValidCell(int cellNumber) const { return cellNumber >= 0 && cellNumber <= 63; }
    void PlaceBrightSquare(int cellNumber);
};

} // namespace Demo
