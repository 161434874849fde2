/*
 * Makes a two-object slot, a root with the visual component and a child anchor that serves as its
 * fxParent, and returns the root.
 */
#include "content/game/KilledFigureTemplate.h"

#include "game/visual/KilledFigureVisual.h"

namespace Content {

Engine::SceneObject& KilledFigureTemplate(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("Captured figure");
    Engine::SceneObject& anchor = scene.CreateObject("Figure anchor", &root);
    root.AddComponent<KilledFigureVisual>().fxParent = &anchor;
    return root;
}

} // namespace Content
