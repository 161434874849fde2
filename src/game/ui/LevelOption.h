#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/management/LevelData.h"

namespace Chess::UI {

// One button of the level list: playable exactly while unlocked. Its "unlock" animation ends by
// calling Unlock.
class LevelOption : public Engine::Behaviour {
public:
    static constexpr const char* UnlockTrigger = "unlock";
    // The state the option's animator rests in between unlocks.
    static constexpr const char* RestState = "Idle";

    // Filled in by the option's template.
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Animator> anim;

    LevelData data;
    bool unlocked = false;

    void Init(const LevelData& data, bool unlocked);
    void Lock();
    void Unlock();
    void Play();
    // Drops a pending unlock and returns the animation to rest: its closing event will not come.
    void StopAnimation();

private:
    void Show();
};

} // namespace Chess::UI
