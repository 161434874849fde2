#pragma once

#include "GameSceneFixture.h"
#include "content/menu/MenuScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "game/management/LevelsManager.h"
#include "game/management/LoadManager.h"
#include "game/management/MenuManager.h"
#include "game/management/config/BoardConfigManager.h"
#include "game/management/config/Config.h"
#include "game/ui/LevelOption.h"
#include "game/ui/LoadedBoardUI.h"
#include "game/ui/responsive/MenuUI.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The menu scene and the game scene on the virtual clock, played through clicks on the real panels.
class MenuSceneFixture : public GameSceneFixture {
public:
    using MenuUI = Chess::UI::Responsive::MenuUI;

    MenuSceneFixture() { runtime.RegisterScene("menu", Content::BuildMenuScene); }

    // Loads the menu; its first frame has run when this returns.
    void LoadMenu() {
        runtime.LoadScene("menu");
        runtime.StepFrames(1);
        sceneStartedAt = runtime.VirtualTime();
    }
    // Past the panel (0.4 s), the level list (0.45 s) and the saved games (0.5 s).
    void WaitForMenu() { runtime.Advance(0.55); }
    void OpenMenu() {
        LoadMenu();
        WaitForMenu();
    }

    MenuManager& Menu() { return *MenuManager::instance; }
    MenuUI& ShownMenu() {
        if (!MenuManager::instance || !Menu().UI()) throw std::logic_error("no menu panel is shown yet");
        return *Menu().UI();
    }
    MenuUI::UIData& MenuPanel() { return ShownMenu().Data(); }

    // The control of the shown menu panel whose object has that name: the one on view, else the first
    // hidden one (sub-panels share names such as "Next style").
    Engine::Button& MenuControl(std::string_view name) {
        Engine::SceneObject* panel = ShownMenu().FX();
        for (bool hiddenToo : {false, true})
            for (Engine::Button* button : panel->GetComponentsInChildren<Engine::Button>(hiddenToo))
                if (button->Object().Name() == name) return *button;
        throw std::invalid_argument("the menu panel has no control " + std::string(name));
    }
    // Clicks a control of the shown menu panel; false when the press did not reach it.
    bool PressMenu(std::string_view control) { return Click(MenuControl(control)); }

    // The level options and saved-game entries under the shown panel, in order.
    std::vector<Chess::UI::LevelOption*> LevelOptions() {
        return MenuPanel().levelsParent->GetComponentsInChildren<Chess::UI::LevelOption>(true);
    }
    std::vector<Chess::UI::LoadedBoardUI*> Entries() {
        return MenuPanel().loadedBoardsParent->GetComponentsInChildren<Chess::UI::LoadedBoardUI>(true);
    }
    // The control of one entry ("Resume", "Delete").
    static Engine::Button& EntryControl(Chess::UI::LoadedBoardUI& entry, std::string_view name) {
        for (Engine::Button* button : entry.Object().GetComponentsInChildren<Engine::Button>(true))
            if (button->Object().Name() == name) return *button;
        throw std::invalid_argument("the entry has no control " + std::string(name));
    }

    // The option's animation is in its unlock, not at rest.
    static bool Unlocking(const Chess::UI::LevelOption& option) {
        return option.anim && !option.anim->IsInState(Chess::UI::LevelOption::RestState);
    }

    // Stores a game as the game's Save button does.
    static void SaveGame(const std::string& name, int level, bool playerIsWhite,
                         const std::vector<std::string>& moves) {
        Chess::Config::Config::SaveGame(name, level, playerIsWhite, moves);
        auto names = Chess::Config::Config::GetSavedGameNames();
        names.push_back(name);
        Chess::Config::Config::SetSavedGameNames(names);
    }

    // Objects of the whole run (survivors included) that carry T.
    template <typename T>
    std::size_t CountInScene() {
        return runtime.GetScene().FindComponents<T>(true).size();
    }
};
