#include "game/management/ScreenManager.h"

#include "engine/render/Screen.h"

Engine::Ref<ScreenManager> ScreenManager::instance;

void ScreenManager::Awake() {
    instance = this;
    // Subscribers of an earlier scene have gone with it.
    onScreenSizeChanged.Clear();
}

void ScreenManager::Start() {
    Invoke("CheckChange", FirstCheckDelay, [this] { CheckChange(); });
}

void ScreenManager::FixedUpdate() {
    if (startChecking) CheckChange();
}

void ScreenManager::CheckChange() {
    startChecking = true;
    const Engine::Vec2i current = Engine::Screen::Size();
    if (current == size) return;
    const Engine::Vec2i old = size;
    // The new size is remembered before the call so that a subscriber's own check sees it as known.
    size = current;
    onScreenSizeChanged.Raise(old, current);
}
