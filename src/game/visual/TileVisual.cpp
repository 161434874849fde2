/*
 * Shows one square by switching between figure holders that Init builds in advance, and colours it
 * from the position's last move and check state. DrawBoard hides the old holder, shows the one for
 * the new figure and then resets the tint. Selection is static state shared by the tiles: OnSelect
 * records the tile and its destinations, and OnUnSelect uses that record to restore their colours.
 */
#include "game/visual/TileVisual.h"

#include "chess/BoardCoords.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/util/Rotation.h"
#include "game/management/GameManager.h"
#include "game/visual/BoardVisuals.h"

std::vector<Engine::Ref<TileVisual>> TileVisual::potentialTiles;
Engine::Ref<TileVisual> TileVisual::selected;

void TileVisual::ClearSelection() {
    potentialTiles.clear();
    selected = nullptr;
}

void TileVisual::Awake() {
    selected = nullptr;
}

Engine::Rgba TileVisual::Tint() const {
    return image ? image->color : defaultTileColor;
}

void TileVisual::Init(int fileX, int rankY, const FigureRecords& records, const Chess::BoardStatePtr& state,
                      BoardVisuals& owner) {
    board = state;
    visuals = &owner;
    figureModes = {};
    if (canvas) canvas->eventCamera = Engine::Camera::Main();
    x = fileX;
    y = rankY;
    // The lookup throws for coordinates off the board, so x and y must both be 0 to 7.
    coordName = Chess::BoardCoords::coordToName().at({x, y});
    // Named after its square, so that a tile can be found by it ("e2"), as the browser tests do.
    Object().SetName(coordName);
    figures = {};

    Engine::Scene& scene = Object().GetScene();
    const Engine::Vec3 position = fxParent->Position();
    const Engine::Quat rotation = fxParent->Rotation();
    // Starts at 1 because value 0 is the empty square; its null holder is what makes activeFigure
    // null there.
    for (std::size_t j = 1; j < records.size(); ++j) {
        Engine::SceneObject& holder = scene.CreateObject(Chess::FigureName(Chess::Figure(int(j))));
        holder.SetPosition(position);
        holder.SetRotation(rotation);
        holder.SetParent(fxParent, Engine::Placement::KeepWorld);
        Engine::SceneObject& model3D = scene.Instantiate(records[j].template3D, position, rotation);
        Engine::SceneObject& model2D = scene.Instantiate(records[j].template2D, position, rotation);
        model3D.SetParent(&holder, Engine::Placement::KeepWorld);
        model2D.SetParent(&holder, Engine::Placement::KeepWorld);
        figureModes[j] = {&model3D, &model2D};
        holder.SetActive(false);
        figures[j] = &holder;
    }

    figure = board->At(x, y);
    activeFigure = figures[std::size_t(Chess::ToInt(figure))];
    SetTint(defaultTileColor);
    if (activeFigure) activeFigure->SetActive(true);
}

void TileVisual::DrawBoard(const Chess::BoardStatePtr& newState) {
    board = newState;
    // Must come before activeFigure is replaced, or the old figure would stay visible beside the
    // new one.
    if (activeFigure) activeFigure->SetActive(false);
    figure = board->At(x, y);
    activeFigure = figures[std::size_t(Chess::ToInt(figure))];
    if (activeFigure) {
        activeFigure->SetActive(true);
        // Needed on each draw: a holder that was hidden during a dimension switch still has its
        // models set for the old dimension.
        ShowActiveModels();
    }
    ResetColor();
}

void TileVisual::SwitchDimensions() {
    show3d = !show3d;
    // An empty square only remembers the new dimension; the next DrawBoard that puts a figure here
    // applies it.
    if (!activeFigure) return;
    ShowActiveModels();
}

void TileVisual::ShowActiveModels() {
    auto [model3D, model2D] = figureModes[std::size_t(Chess::ToInt(figure))];
    model3D->SetActive(show3d);
    model2D->SetActive(!show3d);
    if (!show3d)
        model2D->SetRotation(
            Engine::Rotation::Euler(0, GameManager::IsDisplayingWhiteSide() ? 0.0f : 180.0f, 0));
}

// The first match wins: last move's origin, then its destination, then check, then the default.
// Only the king of the side that did not make the last move can be marked as threatened.
void TileVisual::ResetColor() {
    const auto names = [this](const std::optional<std::string>& square) {
        return square && Chess::BoardCoords::nameToCoord().at(*square) == Coord();
    };
    if (names(board->lastMovedFrom))
        SetTint(movedFromColor);
    else if (names(board->lastMovedTo))
        SetTint(movedToColor);
    else if (board->isCheck && ((figure == Chess::Figure::KingWhite && board->lastMoveByBlack) ||
                                (figure == Chess::Figure::KingBlack && board->lastMoveByWhite)))
        SetTint(threatenedTileColor);
    else
        SetTint(defaultTileColor);
}

void TileVisual::SetTint(Engine::Rgba colour) {
    if (image) image->color = colour;
}

// The previous selection must be ended with OnUnSelect first, since this neither restores the old
// tile's colour nor empties potentialTiles.
void TileVisual::OnSelect() {
    selected = this;
    SetTint(selectedColor);
    for (const std::string& move : GameManager::instance->GetMovesFromPoint(coordName)) {
        // Keeps what follows the first space: "e2 e4" gives "e4". The lookup below throws if that
        // is not a square name.
        const std::string destination = move.substr(move.find(' ') + 1);
        const Chess::Vec2i c = Chess::BoardCoords::nameToCoord().at(destination);
        TileVisual* tile = (*visuals)(c.x, c.y);
        tile->SetTint(possibleMoveColor);
        potentialTiles.push_back(tile);
    }
}

void TileVisual::OnUnSelect() {
    selected = nullptr;
    // Goes through ResetColor so that a last-move or check tint hidden by the selection comes
    // back.
    ResetColor();
    for (const Engine::Ref<TileVisual>& tile : potentialTiles)
        if (tile) tile->ResetColor();
    potentialTiles.clear();
}
