#pragma once

#include "engine/ui/Rect.h"
#include "engine/util/Math.h"

#include <vector>

namespace Content {

// Where everything of one game panel variant sits, in its canvas units (the variant's own pixels),
// y up from the bottom-left corner. The board shows in `boardArea`; no control lies there.
struct GamePanelLayout {
    const char* name;
    Engine::Vec2i size;
    float textScale; // type and spacing relative to the phone
    Engine::Rect boardArea;
    std::vector<Engine::Rect> bands; // the grounds behind the controls; they take presses
    Engine::Rect whiteScore, blackScore;
    Engine::Rect menu, quit;
    Engine::Rect undo, view, sound, save, restart;
    Engine::Rect moveList;      // one line of the game's moves, off the board
    Engine::Rect resultCard;    // the result and Restart
    Engine::Rect nextLevelCard; // the two next-level buttons
    Engine::Rect saveCard;
    // The 3D view: how steeply the camera looks down, and its vertical field of view.
    float pitch;
    float fieldOfView3D;
};

// Phone portrait 1080x1920, phone landscape 1920x1080, tablet portrait 1536x2048 and tablet
// landscape 2048x1536, in that order.
const std::vector<GamePanelLayout>& GamePanelLayouts();

// Touch targets and type: the least a control measures, the least space between two controls and
// the smallest text, on the 1080x1920 reference.
inline constexpr float MinimumTarget = 120.0f;
inline constexpr float MinimumGap = 24.0f;
inline constexpr int MinimumTextSize = 36;

} // namespace Content
