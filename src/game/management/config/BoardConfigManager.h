#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/time/Routine.h"

#include <vector>

namespace Chess::Config {
struct BoardConfig;
}

namespace Chess::UI {
class BoardConfigOptionUI;
}

class LoadManager;
class MenuManager;

// The board style chooser of the menu: one 3D preview per style in a row along world X; previous and
// next step along the row (wrapping), deal the chosen preview anew, fly the menu camera to it and
// name it in the caption.
class BoardConfigManager : public Engine::Behaviour {
public:
    static Engine::Ref<BoardConfigManager> instance;

    // Settings.
    Engine::Template previewTemplate;
    float cameraMoveSpeed = 10.0f; // units a second, and degrees a second of turn
    float boardDistance = 8.0f;

    std::vector<Engine::Ref<Chess::UI::BoardConfigOptionUI>> options;
    Engine::RoutineHandle lookingRoutine;
    int index = 0;
    Engine::Ref<LoadManager> loadManager;
    Engine::Ref<MenuManager> menuManager;

    // The chosen style; none without styles.
    const Chess::Config::BoardConfig* Chosen() const;
    // The style chosen last in any menu, kept after the chooser has gone (the next level reads it).
    static const Chess::Config::BoardConfig* LastChosen() { return lastChosen; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Next();
    void Previous();

    void InitBoards();
    void Select(int i);
    void LookAtCurrentBoard();
    Engine::Routine LookingRoutine(Engine::Ref<Engine::SceneObject> targetSpot);

private:
    static const Chess::Config::BoardConfig* lastChosen;
};
