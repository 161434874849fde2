/*
 * Keeps a level button's icon and clickability in step with the unlocked flag. Init, Lock and
 * Unlock change the flag and then call Show, which alone writes both widgets.
 */
#include "game/ui/LevelOption.h"

#include "game/management/MenuManager.h"

#include <string>

namespace Chess::UI {

void LevelOption::Init(const LevelData& levelData, bool isUnlocked) {
    data = levelData;
    unlocked = isUnlocked;
    if (text) text->text = "Level " + std::to_string(data.level);
    Show();
}

void LevelOption::Lock() {
    if (!unlocked) return;
    unlocked = false;
    Show();
}

void LevelOption::Unlock() {
    if (unlocked) return;
    unlocked = true;
    Show();
}

void LevelOption::Play() {
    if (MenuManager* menu = MenuManager::instance.Get()) menu->Play(data.level);
}

void LevelOption::StopAnimation() {
    if (!anim) return;
    // Reset before the jump to rest, so that a trigger still waiting cannot start the unlock
    // animation afterwards.
    anim->ResetTrigger(UnlockTrigger);
    anim->Play(RestState);
}

void LevelOption::Show() {
    if (button) button->interactable = unlocked;
    if (image) image->sprite = unlocked ? data.icon : data.lockedIcon;
}

} // namespace Chess::UI
