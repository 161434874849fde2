/*
 * Sends the main camera's pointer ray to ChessUiEngine::RaycastCell each fixed step and passes a
 * valid cell to the label and highlight.
 */
#include "game/demo/Main.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Demo {

void Main::Start() {
    if (uiEngine) uiEngine->SetupPieces();
}

void Main::FixedUpdate() {
    Engine::Camera* camera = Engine::Camera::Main(Object().GetScene());
    if (!camera || !uiEngine) return;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::MousePosition());
    const int cellNumber = uiEngine->RaycastCell(ray);
    // Stops both -1 for a miss and a hit beyond the board, since GetCellString checks no range.
    if (!IsValidCell(cellNumber)) return;
    if (cell) cell->text = ChessUiEngine::GetCellString(cellNumber);
    PlaceBrightSquare(cellNumber);
}

void Main::PlaceBrightSquare(int cellNumber) {
    if (brightSquare) brightSquare->SetPosition(ChessUiEngine::ToWorldPoint(cellNumber));
}

} // namespace Demo
