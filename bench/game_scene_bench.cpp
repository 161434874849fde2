// Start-up of the game scene: the scene built, then its first frame, where the board presentation
// makes 64 tiles with 768 figure holders and 1,536 models and draws the initial position. The
// assets are built once before timing, as the front end does at start-up.
#include "content/Assets.h"
#include "content/game/BoardConfigs.h"
#include "content/game/GameScene.h"
#include "engine/headless/Headless.h"
#include "game/management/GameManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void GameSceneStart(benchmark::State& state) {
    Content::PrepareAssets();
    Content::BoardConfigs();
    Engine::Headless runtime;
    runtime.RegisterScene("main", Content::BuildGameScene);
    runtime.RegisterScene("empty", [](Engine::Scene&) {});
    GameManager::Init2PlayerGame(Content::BoardConfigs()[0]);
    for (auto _ : state) {
        runtime.LoadScene("main");
        runtime.StepFrames(2); // the load, then Start: the tiles are built
        state.PauseTiming();
        runtime.LoadScene("empty");
        runtime.StepFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(GameSceneStart)->Unit(benchmark::kMillisecond);

// One move drawn: every tile redrawn (holders switched, tints set) and the captured rows rebuilt.
void DrawMove(benchmark::State& state) {
    Engine::Headless runtime;
    runtime.RegisterScene("main", Content::BuildGameScene);
    GameManager::Init2PlayerGame(Content::BoardConfigs()[0]);
    runtime.LoadScene("main");
    runtime.StepFrames(2);
    auto before = std::make_shared<Chess::BoardState>(*GameManager::CurrentBoard(), "e2 e4");
    auto after = std::make_shared<Chess::BoardState>(*before, "d7 d5");
    auto capture = std::make_shared<Chess::BoardState>(*after, "e4 d5");
    bool flip = false;
    for (auto _ : state) {
        GameManager::instance->MakeMove(flip ? after : capture);
        flip = !flip;
        runtime.StepFrames(1);
    }
}
BENCHMARK(DrawMove)->Unit(benchmark::kMicrosecond);

} // namespace
