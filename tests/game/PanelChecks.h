#pragma once

#include "content/game/GamePanels.h"
#include "engine/core/Scene.h"
#include "engine/util/Math.h"
#include "game/management/LoadManager.h"

#include <ostream>

namespace Engine {

// Sizes read as 1080x1920 in failure messages.
inline void PrintTo(Vec2i size, std::ostream* out) {
    *out << size.x << "x" << size.y;
}

} // namespace Engine

// A loader with every game panel variant, made as the game makes them.
inline LoadManager& MakeGameLoader(Engine::Scene& scene) {
    return *scene
                .Instantiate([](Engine::Scene& s) -> Engine::SceneObject& {
                    auto& object = s.CreateObject("Loader");
                    object.AddComponent<LoadManager>().gameUITemplates = Content::GamePanelTemplates();
                    return object;
                })
                .GetComponent<LoadManager>();
}
