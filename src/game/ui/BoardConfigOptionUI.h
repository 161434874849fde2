#pragma once

#include "chess/Figure.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Math.h"

#include <utility>
#include <vector>

namespace Chess::Config {
struct BoardConfig;
}

namespace Chess::UI {

// One 3D preview of a board style: its board with a random handful of its figures, one king of each
// colour among them, on random squares.
class BoardConfigOptionUI : public Engine::Behaviour {
public:
    // Filled in by the preview's template.
    Engine::Ref<Engine::SceneObject> cameraSpot;
    Engine::Ref<Engine::SceneObject> boardParent;
    Engine::Vec3 startPos{0.0f}; // local position on the board of square 0
    Engine::Vec2 delta{1.0f};    // x per column along the board's X, y per row along its Z

    Engine::Ref<Engine::SceneObject> board;
    const Chess::Config::BoardConfig* config = nullptr;

    void Init(const Chess::Config::BoardConfig& config);
    void Shuffle();
    void InitWithCurrentConfig();

    // How many of each figure a deal places, in the order they are drawn and placed.
    std::vector<std::pair<Chess::Figure, int>> GetFigureAmounts() const;
    static int Rand(int max);
    Engine::Vec3 GetPosFromIndex(int i) const;
};

} // namespace Chess::UI
