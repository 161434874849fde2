#pragma once

#include "chess/BoardState.h"
#include "chess/Figure.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/util/Math.h"
#include "game/management/config/BoardConfig.h"
#include "game/visual/KilledFigureVisual.h"
#include "game/visual/TileRow.h"
#include "game/visual/TileVisual.h"

#include <array>
#include <string_view>

class GameManager;

// The board of the game scene: 64 tiles and two rows of 16 captured-figure slots. It shows any
// position and flips everything between 3D and 2D; the game controller says when.
class BoardVisuals : public Engine::Behaviour {
public:
    static constexpr int KilledSlots = 16;

    const Chess::Config::BoardConfig* boardConfig = nullptr;
    Engine::Template tileTemplate;
    Engine::Template killedFigureTemplate;
    Engine::SceneObject* tilesParent = nullptr;
    Engine::SceneObject* killedWhitesParent = nullptr; // children 0..15 anchor the slots
    Engine::SceneObject* killedBlacksParent = nullptr;
    std::array<TileRow, 8> grid{}; // by rank
    std::array<KilledFigureVisual*, KilledSlots> killedWhites{};
    std::array<KilledFigureVisual*, KilledSlots> killedBlacks{};
    GameManager* manager = nullptr;
    Engine::Vec2 startPos{0, 0}; // world x and z of a1
    Engine::Vec2 delta{1, 1};    // x: world x from one rank to the next; y: world z from one file to the next

    static Engine::Ref<BoardVisuals> instance;
    bool show3D = true;

    void Awake() override;
    void OnDestroy() override;

    // File x, rank y, both 0..7.
    TileVisual* operator()(int x, int y) const { return grid[std::size_t(y)][x]; }
    // The tile of a square name such as "e4"; nullptr for anything else.
    TileVisual* TileAt(std::string_view name) const;

    void Init(GameManager& manager);
    void DrawBoard(const Chess::BoardStatePtr& board);
    void SwitchDimensions();

private:
    void InitKilledSpot(KilledFigureVisual& spot, Chess::Figure killed);
};
