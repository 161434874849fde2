#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "game/demo/ChessUiEngine.h"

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
