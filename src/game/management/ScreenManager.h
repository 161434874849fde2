#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/util/Math.h"
#include "game/management/OnScreenSizeChanged.h"

// The screen watcher of a scene: reports every change of the screen size to its subscribers. The
// first check comes 0.4 s after it first runs and always reports, since `size` starts at (0, 0);
// the scene's controller shows its first panel variant then, and steps that read the panel are
// scheduled after it. From the first check on, it checks at every fixed step.
class ScreenManager : public Engine::Behaviour {
public:
    static constexpr float FirstCheckDelay = 0.4f;

    static Engine::Ref<ScreenManager> instance;

    OnScreenSizeChanged onScreenSizeChanged;
    Engine::Vec2i size{0, 0};
    bool startChecking = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void CheckChange();
};
