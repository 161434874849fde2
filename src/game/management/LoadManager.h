#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/util/Math.h"
#include "game/ui/responsive/GameUI.h"
#include "game/ui/responsive/MenuUI.h"
#include "game/ui/responsive/UIVariantMap.h"

#include <optional>
#include <string>
#include <vector>

namespace Chess::Config {
struct BoardConfig;
}

// The loader: makes every panel variant once, keeps them (and itself) for the whole run, tells which
// variant suits a screen, and hides them all before a scene change. The first loader stays; any
// later one removes itself at once.
class LoadManager : public Engine::Behaviour {
public:
    using GameUI = Chess::UI::Responsive::GameUI;
    using MenuUI = Chess::UI::Responsive::MenuUI;
    template <typename T>
    using UIVariantMap = Chess::UI::Responsive::UIVariantMap<T>;

    static Engine::Ref<LoadManager> instance;

    // Settings.
    std::vector<const Chess::Config::BoardConfig*> boardConfigs;
    std::vector<Engine::Template> menuUITemplates;
    std::vector<Engine::Template> gameUITemplates;
    std::string menuSceneName = "menu";
    std::string gameSceneName = "main";

    // Made when the loader wakes; none on a loader that gave way to the live one.
    std::optional<UIVariantMap<MenuUI>> menuUIs;
    std::optional<UIVariantMap<GameUI>> gameUIs;
    Engine::Ref<Engine::SceneObject> menuUIsParent;
    Engine::Ref<Engine::SceneObject> gameUIsParent;

    void Awake() override;

    static std::string CurrentSceneName();
    bool IsInMenu() const;
    bool IsInMain() const;

    MenuUI* GetClosestMenuUI(Engine::Vec2i resolution) const;
    GameUI* GetClosestGameUI(Engine::Vec2i resolution) const;

    // Hides the panel of every variant; destroys nothing.
    void DisableUI();

private:
    template <typename T>
    void MakeVariants(const std::vector<Engine::Template>& templates, Engine::SceneObject& parent,
                      UIVariantMap<T>& into, const char* kind);
};
