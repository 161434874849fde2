#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Chess::UI::Responsive {

// The widgets of one game panel variant that the game controller reads and writes.
struct GameUIData {
    // Where the 3D camera stands for each side; each variant frames the board for its own screen.
    Engine::Ref<Engine::SceneObject> whitesCameraSpot;
    Engine::Ref<Engine::SceneObject> blacksCameraSpot;
    bool cam3DUsePhysicalProperties = false;
    // Vertical, in degrees, for the variant's own aspect ratio.
    float cam3DFieldOfView = 60.0f;
    float cam2DFieldOfView = 60.0f;
    Engine::Ref<Engine::SceneObject> gameOverUI;
    Engine::Ref<Engine::Text> gameOverText;
    Engine::Ref<Engine::Text> whiteScoreText;
    Engine::Ref<Engine::Text> blackScoreText;
    Engine::Ref<Engine::SceneObject> nextLevelUI;
    Engine::Ref<Engine::Image> audioAllowedImage;
    Engine::Ref<Engine::SceneObject> saveUI;
    Engine::Ref<Engine::InputField> saveText;
};

} // namespace Chess::UI::Responsive
