#include "game/management/GameManager.h"

#include "chess/BoardCoords.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UI.h"
#include "game/visual/TileVisual.h"

#include <algorithm>

namespace {

constexpr float RayLength = 1000.0f;

} // namespace

void GameManager::Update() {
    // Until the first panel is shown there are no camera spots to place the cameras by.
    if (!ui) return;
    if (!IsPlayerTurn() || IsGameOver()) return;
    Engine::Vec3 point;
    if (Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began)
        point = Engine::Vec3(Engine::Input::GetTouch(0).position, 0.0f);
    else if (Engine::Input::GetMouseButtonDown(0))
        point = Engine::Vec3(Engine::Input::MousePosition(), 0.0f);
    else
        return;
    // A press on a button or a panel belongs to the interface, not to the board behind it.
    if (Engine::UI::PressTakenThisFrame()) return;
    CheckRayCast(point);
}

void GameManager::CheckRayCast(Engine::Vec3 point) {
    const Engine::Camera* camera = CurrentCamera();
    if (!camera) return;
    const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(point), RayLength, tilesLayer);
    if (!hit || !hit->object) return;
    // A figure standing on a tile has a collider of its own; the tile above it is the one tapped.
    if (TileVisual* tile = hit->object->GetComponentInParent<TileVisual>()) OnTileClicked(*tile);
}

void GameManager::OnTileClicked(TileVisual& tile) {
    if (selectedFrom == &tile)
        UnSelect(true);
    else if (!selectedFrom)
        Select(tile);
    else
        CheckForMove(tile);
}

bool GameManager::IsCurrentTurnFigure(Chess::Figure figure) const {
    if (figure == Chess::Figure::Empty) return false;
    return Chess::IsBlack(figure) == currentBoard->blackTurnNext;
}

void GameManager::Select(TileVisual& tile) {
    if (!IsCurrentTurnFigure(tile.Figure()) || !CanMoveFromPoint(tile.CoordName())) return;
    PlaySound(selectSound);
    selectedFrom = &tile;
    tile.OnSelect();
}

void GameManager::CheckForMove(TileVisual& tile) {
    const auto& targets = TileVisual::potentialTiles;
    const bool highlighted =
        std::any_of(targets.begin(), targets.end(), [&](const auto& target) { return &*target == &tile; });
    if (!highlighted) {
        PlaySound(invalidMoveSound);
        UnSelect(false);
        return;
    }
    const auto& names = Chess::BoardCoords::coordToName();
    const std::string move = names.at(selectedFrom->Coord()) + " " + names.at(tile.Coord());
    MakeMove(std::make_shared<const Chess::BoardState>(*currentBoard, move,
                                                       Chess::BoardState::ConstructType::Full));
}

void GameManager::UnSelect(bool withSound) {
    TileVisual* selected = selectedFrom.Get();
    if (!selected) return;
    if (withSound) PlaySound(unselectSound);
    selected->OnUnSelect();
    selectedFrom = nullptr;
}
