/*
 * Uses the flag i to tell the first showing after a scene change from later ones, listening for
 * scene loads only while enabled. The hiding itself is a delayed call queued once in Start.
 */
#include "game/scene/disableonj.h"

#include "engine/core/SceneManager.h"
#include "engine/util/Log.h"

void disableonj::OnEnable() {
    subscription = Engine::SceneManager::SceneLoaded().Subscribe(
        *this, [this](const std::string& name) { OnSceneLoaded(name); });
    // Tested before i is set, so the first showing after a reset only arms the flag and the next
    // one enables the animator.
    if (i && anim) anim->SetEnabled(true);
    i = true;
}

void disableonj::OnDisable() {
    if (subscription) Engine::SceneManager::SceneLoaded().Unsubscribe(*subscription);
    subscription.reset();
}

void disableonj::Start() {
    Invoke("disa", HideDelay, [this] { disa(); });
}

void disableonj::OnSceneLoaded(const std::string& name) {
    // Loading the same scene again leaves i as it was.
    if (previousSceneName && *previousSceneName == name) return;
    i = false;
    Engine::Log::Info("Scene has changed from " + previousSceneName.value_or("") + " to " + name);
    previousSceneName = name;
}

void disableonj::disa() {
    Object().SetActive(false);
}
