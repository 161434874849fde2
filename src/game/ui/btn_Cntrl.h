#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Two controls that stand in for each other (a button and the question it opens), and a loading
// overlay to show.
class btn_Cntrl : public Engine::Behaviour {
public:
    static Engine::Ref<btn_Cntrl> instance;

    Engine::Ref<Engine::SceneObject> btn_1, btn_2, loadingScreen;

    void Awake() override;

    void loadScreen();
    void btn_1Fun();
    void btn_2Fun();
};
