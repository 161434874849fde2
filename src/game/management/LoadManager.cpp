/*
 * Keeps one set of menu and game panels across scene changes and finds the one closest to a screen
 * size. Awake settles which loader stays and fills the two maps from the templates; the lookups
 * and DisableUI then work on those maps. In a loader that gave way the maps are never made, so its
 * lookups return null.
 */
#include "game/management/LoadManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/util/Log.h"

#include <exception>
#include <string>

Engine::Ref<LoadManager> LoadManager::instance;

namespace {

std::string SizeText(Engine::Vec2i size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

} // namespace

void LoadManager::Awake() {
    // The test against this keeps the live loader from destroying itself. The return comes before
    // any panel is made, so a second loader adds no duplicates.
    if (instance && instance.Get() != this) {
        Object().GetScene().Destroy(Object());
        return;
    }
    instance = this;
    Object().SurviveSceneLoads();
    menuUIs.emplace();
    gameUIs.emplace();
    Engine::Scene& scene = Object().GetScene();
    Engine::SceneObject& menuParent = scene.CreateObject("Menu UIs");
    Engine::SceneObject& gameParent = scene.CreateObject("Game UIs");
    menuUIsParent = &menuParent;
    gameUIsParent = &gameParent;
    MakeVariants(menuUITemplates, menuParent, *menuUIs, "menu");
    MakeVariants(gameUITemplates, gameParent, *gameUIs, "game");
    // Hung under the loader's own object, which survives scene loads, so that the panels stay with
    // it.
    gameParent.SetParent(&Object());
    menuParent.SetParent(&Object());
}

// Instantiates each template under the parent and files its panel in the map. A template that
// fails is logged and skipped, and the others are still made.
template <typename T>
void LoadManager::MakeVariants(const std::vector<Engine::Template>& templates, Engine::SceneObject& parent,
                               UIVariantMap<T>& into, const char* kind) {
    Engine::Scene& scene = Object().GetScene();
    for (const Engine::Template& make : templates) {
        Engine::SceneObject& made = scene.Instantiate(make, &parent);
        T* variant = made.GetComponent<T>();
        if (!variant) {
            Engine::Log::Error(std::string("A ") + kind + " panel template \"" + made.Name() +
                               "\" has no panel behaviour on its root; it is left out");
            // Destroyed explicitly because the object already hangs under the parent; leaving it
            // out of the map alone would keep a stray panel that DisableUI never reaches. The
            // message comes first, as it reads the object's name.
            scene.Destroy(made);
        } else if (!into.Add(*variant)) {
            // Two variants for one size would make the choice depend on the order; keep the first.
            Engine::Log::Error(std::string("Two ") + kind + " panel variants for " +
                               SizeText(variant->Size()) + "; the second, \"" + made.Name() +
                               "\", is left out");
            scene.Destroy(made);
        }
    }
}

std::string LoadManager::CurrentSceneName() {
    return Engine::SceneManager::ActiveSceneName();
}

bool LoadManager::IsInMenu() const {
    return CurrentSceneName() == menuSceneName;
}

bool LoadManager::IsInMain() const {
    return CurrentSceneName() == gameSceneName;
}

LoadManager::MenuUI* LoadManager::GetClosestMenuUI(Engine::Vec2i resolution) const {
    return menuUIs ? menuUIs->Closest(resolution) : nullptr;
}

LoadManager::GameUI* LoadManager::GetClosestGameUI(Engine::Vec2i resolution) const {
    return gameUIs ? gameUIs->Closest(resolution) : nullptr;
}

void LoadManager::DisableUI() {
    try {
        // The early returns leave only this lambda: when the closest menu panel is missing, the
        // loops below still run and hide the rest.
        [&] {
            const Engine::Vec2i screen = Engine::Screen::Size();
            MenuUI* menu = GetClosestMenuUI(screen);
            if (!menu || !menu->FX()) return Engine::Log::Info("Null on main disables");
            menu->FX()->SetActive(false);
            GameUI* game = GetClosestGameUI(screen);
            if (!game || !game->FX()) return Engine::Log::Info("Null on main disables");
            game->FX()->SetActive(false);
        }();
        if (!menuUIs) {
            Engine::Log::Info("Null on menu UI values");
        } else {
            // Goes through all variants, not just the closest, since a panel chosen for an earlier
            // screen size may still be showing.
            for (const auto& entry : *menuUIs) {
                MenuUI* menu = entry.Get();
                if (!menu || !menu->FX()) {
                    Engine::Log::Info("Null on some menu UI disable");
                    continue;
                }
                menu->FX()->SetActive(false);
            }
        }
        if (!gameUIs) {
            Engine::Log::Info("Null on game UI values");
        } else {
            for (const auto& entry : *gameUIs) {
                GameUI* game = entry.Get();
                if (!game || !game->FX()) {
                    Engine::Log::Info("Null on some game UI disable");
                    continue;
                }
                game->FX()->SetActive(false);
            }
        }
    } catch (const std::exception& error) {
        // Logged and swallowed, so that callers such as GameManager::GoToMenu still get to their
        // scene change.
        Engine::Log::Info(std::string("Null guy ") + error.what());
    }
}
