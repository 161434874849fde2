#pragma once

#include "chess/BoardState.h"
#include "chess/Figure.h"
#include "chess/Vec2i.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/util/Math.h"
#include "game/management/config/FigureFX.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class BoardVisuals;

// One square of the game board: shows the figure standing on it, in 3D or 2D, and tints itself for the
// last move, a king in check, the selection and the selected figure's destinations. Every figure kind
// has its holder with both models, built once; drawing only switches which holder is active.
class TileVisual : public Engine::Behaviour {
public:
    using FigureRecords = std::array<Chess::Config::FigureFX, Chess::FigureCount>;

    Engine::SceneObject* fxParent = nullptr;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Image> image;
    Engine::Rgba defaultTileColor{1, 1, 1, 0};
    Engine::Rgba threatenedTileColor{1, 0, 0, 1};
    Engine::Rgba movedFromColor{1, 0.5f, 0, 1};
    Engine::Rgba movedToColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    Engine::Rgba selectedColor{0, 1, 0, 1};
    Engine::Rgba possibleMoveColor{0, 1, 1, 1};

    int X() const { return x; }
    int Y() const { return y; }
    Chess::Vec2i Coord() const { return {x, y}; }
    const std::string& CoordName() const { return coordName; }
    Chess::Figure Figure() const { return figure; }
    Engine::Rgba Tint() const;

    Engine::SceneObject* activeFigure = nullptr;
    // Holders by figure value; entry 0 (Empty) stays none.
    std::array<Engine::SceneObject*, Chess::FigureCount> figures{};
    // The (3D, 2D) models inside each holder, by the same index.
    std::array<std::pair<Engine::SceneObject*, Engine::SceneObject*>, Chess::FigureCount> figureModes{};

    // Destinations tinted for the selected tile; shared by all tiles.
    static std::vector<Engine::Ref<TileVisual>> potentialTiles;
    static TileVisual* Selected() { return selected.Get(); }
    // Forgets the selection of a board that is being built or has gone, so that no tile of an old
    // scene is ever walked again.
    static void ClearSelection();

    Chess::BoardStatePtr board;
    BoardVisuals* visuals = nullptr;
    bool show3d = true;

    void Awake() override;

    void Init(int x, int y, const FigureRecords& records, const Chess::BoardStatePtr& board,
              BoardVisuals& visuals);
    void DrawBoard(const Chess::BoardStatePtr& newState);
    void SwitchDimensions();
    void OnSelect();
    void OnUnSelect();
    // The controller's raycast picks tiles, so a click on the tile itself does nothing.
    void OnClick() {}

private:
    void ResetColor();
    void SetTint(Engine::Rgba colour);
    // The active holder's models for the tile's dimension, the 2D one turned to the side on view.
    void ShowActiveModels();

    static Engine::Ref<TileVisual> selected;

    int x = 0;
    int y = 0;
    std::string coordName;
    Chess::Figure figure = Chess::Figure::Empty;
};
