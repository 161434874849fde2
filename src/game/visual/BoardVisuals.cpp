/*
 * Builds the 8 by 8 grid of tiles and both rows of captured-figure slots from templates, then
 * shows positions on them. Init must run first: it fills the arrays that DrawBoard and
 * SwitchDimensions walk without null checks, and ends by drawing the current board. Each tile
 * looks up its own figure in the position passed down, while the captured slots are filled here
 * from the position's two killed lists. The show3D flag is kept here as well, so that slots filled
 * later match the dimension on view.
 */
#include "game/visual/BoardVisuals.h"

#include "chess/BoardCoords.h"
#include "engine/core/Scene.h"
#include "game/management/GameManager.h"

#include <algorithm>

Engine::Ref<BoardVisuals> BoardVisuals::instance;

void BoardVisuals::Awake() {
    instance = this;
}

void BoardVisuals::OnDestroy() {
    // The tiles go with the scene; a selection left behind would name them in the
    // next one.
    TileVisual::ClearSelection();
}

// A name that does not parse gives no coordinates and so nullptr; before Init has run, a valid
// name gives nullptr too, as the grid is still empty.
TileVisual* BoardVisuals::TileAt(std::string_view name) const {
    const auto c = Chess::BoardCoords::ParseName(name);
    return c ? (*this)(c->x, c->y) : nullptr;
}

void BoardVisuals::Init(GameManager& owner) {
    show3D = true;
    killedWhites = {};
    killedBlacks = {};
    grid = {};
    TileVisual::ClearSelection();

    Engine::Scene& scene = Object().GetScene();
    // Slot i hangs under child i of its parent, so each parent needs at least 16 children.
    for (int i = 0; i < KilledSlots; ++i) {
        killedWhites[std::size_t(i)] = scene.Instantiate(killedFigureTemplate, killedWhitesParent->Child(i))
                                           .GetComponent<KilledFigureVisual>();
        killedBlacks[std::size_t(i)] = scene.Instantiate(killedFigureTemplate, killedBlacksParent->Child(i))
                                           .GetComponent<KilledFigureVisual>();
    }

    manager = &owner;
    // Set before the tiles and the first draw, since both read figuresFX through it.
    boardConfig = GameManager::CurrentBoardConfig();
    const Chess::BoardStatePtr& board = GameManager::CurrentBoard();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Ranks run along world x and files along world z: with startPos (0, 0) and delta (1,
            // 1), file 4 on rank 3 stands at (3, 0, 4).
            const Engine::Vec3 at{startPos.x + delta.x * float(y), 0.0f, startPos.y + delta.y * float(x)};
            Engine::SceneObject& tileObject =
                scene.Instantiate(tileTemplate, at, Engine::Quat(1, 0, 0, 0), tilesParent);
            TileVisual* tile = tileObject.GetComponent<TileVisual>();
            grid[std::size_t(y)][x] = tile;
            tile->Init(x, y, boardConfig->figuresFX, board, *this);
        }
    // A tile's Init only activates its figure's holder; this draw picks the 3D or 2D model and
    // sets the last-move tints.
    DrawBoard(board);
}

void BoardVisuals::DrawBoard(const Chess::BoardStatePtr& board) {
    for (const TileRow& row : grid)
        for (TileVisual* tile : row.tiles) tile->DrawBoard(board);
    for (std::size_t i = 0; i < KilledSlots; ++i) {
        // Slots past the end of a list are cleared, so going back to a position with fewer
        // captures leaves no stale figures.
        if (i < board->KilledBlacks.size())
            InitKilledSpot(*killedBlacks[i], board->KilledBlacks[i]);
        else
            killedBlacks[i]->Clear();
        if (i < board->KilledWhites.size())
            InitKilledSpot(*killedWhites[i], board->KilledWhites[i]);
        else
            killedWhites[i]->Clear();
    }
}

void BoardVisuals::SwitchDimensions() {
    show3D = !show3D;
    for (const TileRow& row : grid)
        for (TileVisual* tile : row.tiles) tile->SwitchDimensions();
    for (std::size_t i = 0; i < KilledSlots; ++i) {
        killedWhites[i]->SwitchDimensions();
        killedBlacks[i]->SwitchDimensions();
    }
}

void BoardVisuals::InitKilledSpot(KilledFigureVisual& spot, Chess::Figure killed) {
    const Chess::Config::FigureFX& fx = boardConfig->figuresFX[std::size_t(Chess::ToInt(killed))];
    spot.Init(fx.template3D, fx.template2D, show3D);
}
