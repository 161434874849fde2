#include "content/Scenes.h"

#include "content/DemoScene.h"
#include "content/game/GameScene.h"
#include "content/game/GameStart.h"
#include "content/menu/MenuScene.h"
#include "engine/util/Log.h"
#include "game/ChessAdapters.h"
#include "game/management/GameManager.h"

namespace Content {

namespace {

// The game scene is entered through a game's entry point; opened directly (no menu has chosen a
// game), it plays the default one.
void BuildMainScene(Engine::Scene& scene) {
    if (!GameManager::CurrentBoardConfig()) {
        const std::string problem = StartGame(GameStart{});
        if (!problem.empty()) Engine::Log::Error("The default game cannot start: " + problem);
    }
    BuildGameScene(scene);
}

struct SceneEntry {
    const char* name;
    void (*build)(Engine::Scene&);
};

// One list, so that what is registered and what is listed cannot drift apart.
constexpr SceneEntry scenes[] = {
    {"menu", BuildMenuScene},
    {"main", BuildMainScene},
    {"demo", BuildDemoScene},
};

} // namespace

void RegisterScenes(Engine::Runtime& runtime) {
    // The bots log and draw through the engine in every scene that can reach them.
    InstallChessAdapters();
    for (const SceneEntry& entry : scenes) runtime.RegisterScene(entry.name, entry.build);
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : scenes) names.emplace_back(entry.name);
    return names;
}

std::string DefaultSceneName() {
    return "menu";
}

} // namespace Content
