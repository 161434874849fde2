#pragma once

#include "engine/core/Scene.h"

namespace Content {

// What the menu scene is built with beyond its fixed content.
struct MenuSceneOptions {
    // For trying out levels: every level counts as unlocked (and animates its unlock once).
    bool unlockAll = false;
};
MenuSceneOptions& MenuOptions();

// The menu: the loader (on the first scene of a run), the screen watcher, the menu camera over a row of
// board style previews each on its own table, the menu's controllers, and the loading overlay.
void BuildMenuScene(Engine::Scene& scene);

// Where the previews stand apart along world X, and the speed of the camera between them.
inline constexpr float PreviewSpacing = 16.0f;
inline constexpr float PreviewCameraSpeed = 10.0f;

} // namespace Content
