#include "content/Scenes.h"

#include "content/DemoScene.h"
#include "game/ChessAdapters.h"

namespace Content {

namespace {

struct SceneEntry {
    const char* name;
    void (*build)(Engine::Scene&);
};

// One list, so that what is registered and what is listed cannot drift apart.
constexpr SceneEntry scenes[] = {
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
    return "demo";
}

} // namespace Content
