/*
 * Fills a slot with a 3D and a 2D model of one figure at the anchor's place and keeps exactly one
 * of them active.
 */
#include "game/visual/KilledFigureVisual.h"

#include "engine/core/Scene.h"

void KilledFigureVisual::Init(const Engine::Template& template3D, const Engine::Template& template2D,
                              bool show3D) {
    Clear();
    Engine::Scene& scene = Object().GetScene();
    const Engine::Vec3 position = fxParent->Position();
    const Engine::Quat rotation = fxParent->Rotation();
    fx3D = &scene.Instantiate(template3D, position, rotation);
    fx2D = &scene.Instantiate(template2D, position, rotation);
    fx2D->SetParent(fxParent, Engine::Placement::KeepWorld);
    fx3D->SetParent(fxParent, Engine::Placement::KeepWorld);
    SetDimensions(show3D);
}

// Safe to repeat on an empty slot; nulling both pointers is what makes Showing false.
void KilledFigureVisual::Clear() {
    Engine::Scene& scene = Object().GetScene();
    if (fx3D) scene.Destroy(*fx3D);
    if (fx2D) scene.Destroy(*fx2D);
    fx3D = fx2D = nullptr;
}

void KilledFigureVisual::SwitchDimensions() {
    is3D = !is3D;
    // An empty slot still flips its flag.
    if (!Showing()) return;
    fx3D->SetActive(is3D);
    fx2D->SetActive(!is3D);
}

void KilledFigureVisual::SetDimensions(bool show3D) {
    // Stores the opposite, so that the flip in SwitchDimensions lands on the wanted value and sets
    // both models.
    is3D = !show3D;
    SwitchDimensions();
}
