#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

// One slot of a captured-figure row: shows one figure, in 3D or 2D, or nothing. Both models are built
// when the slot is filled and destroyed when it is cleared or filled again.
class KilledFigureVisual : public Engine::Behaviour {
public:
    Engine::SceneObject* fxParent = nullptr; // where the models stand; set by the slot template
    Engine::SceneObject* fx3D = nullptr;
    Engine::SceneObject* fx2D = nullptr;
    bool is3D = false;

    void Init(const Engine::Template& template3D, const Engine::Template& template2D, bool show3D);
    void Clear();
    void SwitchDimensions();

private:
    bool Showing() const { return fx3D != nullptr; }
    void SetDimensions(bool show3D);
};
