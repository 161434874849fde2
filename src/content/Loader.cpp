/*
 * Creates the LoadManager object and hands it the board configs, the menu and game panel templates
 * and the names of the two scenes.
 */
#include "content/Loader.h"

#include "content/game/BoardConfigs.h"
#include "content/game/GamePanels.h"
#include "content/menu/MenuPanels.h"
#include "game/management/LoadManager.h"

namespace Content {

void AddLoader(Engine::Scene& scene) {
    if (LoadManager::instance) return;
    auto& loader = scene.CreateObject("Loader").AddComponent<LoadManager>();
    // The loader stores addresses, so the loop must bind references into the lasting list, not
    // copies.
    for (const Chess::Config::BoardConfig& config : BoardConfigs()) loader.boardConfigs.push_back(&config);
    loader.menuUITemplates = MenuPanelTemplates();
    loader.gameUITemplates = GamePanelTemplates();
    loader.menuSceneName = "menu";
    loader.gameSceneName = "main";
}

} // namespace Content
