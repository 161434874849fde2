/*
 * Builds the level buttons of the menu and plays the unlocks the player has not seen yet. Two
 * stored numbers drive it: "Level" is how far the player has got, "Old Unlocked" how many levels
 * were already shown open. ApplyUnlockAnimations walks from the second up to the first over the
 * options that Init made, so before Init it finds nothing to do.
 */
#include "game/management/LevelsManager.h"

#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "engine/time/Routine.h"
#include "engine/util/Log.h"
#include "game/management/MenuManager.h"
#include "game/ui/LevelOption.h"
#include "game/ui/responsive/MenuUI.h"

#include <algorithm>

Engine::Ref<LevelsManager> LevelsManager::instance;

namespace {

constexpr const char* LevelKey = "Level";
constexpr const char* ShownKey = "Old Unlocked";

} // namespace

void LevelsManager::OnEnable() {
    instance = this;
    Invoke("Init", InitDelay, [this] { Init(); });
}

void LevelsManager::Init() {
    const int n = int(levels.size());
    const int shown = Engine::Store::Current().GetInt(ShownKey, 1);
    // Sized with empty references first, so a button that cannot be made leaves a gap and the
    // later ones keep the index of their level.
    options.assign(std::size_t(n), {});
    MenuManager* menu = MenuManager::instance.Get();
    Engine::SceneObject* parent = menu && menu->UI() ? menu->UI()->Data().levelsParent.Get() : nullptr;
    if (!parent) {
        Engine::Log::Error("LevelsManager: no menu panel is shown to hold the level list");
        return;
    }
    const std::vector<Engine::SceneObject*> old = parent->Children();
    for (auto it = old.rbegin(); it != old.rend(); ++it) Object().GetScene().Destroy(**it);
    for (int i = 0; i < n; ++i) {
        Engine::SceneObject& made = Object().GetScene().Instantiate(optionTemplate, parent);
        auto* option = made.GetComponent<Chess::UI::LevelOption>();
        if (!option) {
            Engine::Log::Error("LevelsManager: the level option template has no LevelOption");
            continue;
        }
        // With 3 levels shown, indexes 0 to 2 pass true and index 3 is the first to pass false.
        option->Init(levels[std::size_t(i)], i < shown);
        options[std::size_t(i)] = option;
    }
}

Engine::Routine LevelsManager::ApplyUnlockAnimations() {
    int shown = Engine::Store::Current().GetInt(ShownKey, 1);
    const int unlockedLevel = Engine::Store::Current().GetInt(LevelKey, 1);
    // A damaged count below zero would index before the first option.
    int i = std::max(shown, 0);
    // With 1 shown and "Level" at 3, indexes 1 and 2 animate and the stored count goes to 2, then
    // 3. The conditions are tested again after each wait, as the list may have been hidden
    // meanwhile; "Level" can also exceed the number of options.
    while (i < unlockedLevel && i < int(options.size()) && options[std::size_t(i)] &&
           options[std::size_t(i)]->IsActiveAndEnabled()) {
        if (Engine::Animator* anim = options[std::size_t(i)]->anim.Get())
            anim->SetTrigger(Chess::UI::LevelOption::UnlockTrigger);
        co_await Engine::WaitForSeconds(UnlockInterval);
        // Counted only after the wait, so an unlock that is cut short plays again next time.
        ++shown;
        Engine::Store& store = Engine::Store::Current();
        store.SetInt(ShownKey, shown);
        // A shown unlock must stay shown even if the game is killed the next moment.
        store.Save();
        ++i;
    }
}

void LevelsManager::ApplyAnims() {
    StartRoutine(ApplyUnlockAnimations());
}

void LevelsManager::Clear() {
    for (std::size_t i = 1; i < options.size(); ++i)
        if (options[i]) options[i]->Lock();
}

void LevelsManager::StopUnlockAnimations() {
    StopAllRoutines();
    for (const auto& option : options)
        if (option) option->StopAnimation();
}
