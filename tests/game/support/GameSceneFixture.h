#pragma once

#include "StoreCommits.h"
#include "chess/BoardState.h"
#include "chess/Fen.h"
#include "content/game/BoardConfigs.h"
#include "content/game/GameScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/headless/Headless.h"
#include "engine/headless/HeadlessUi.h"
#include "engine/headless/TempFolder.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/ChessAdapters.h"
#include "game/management/GameManager.h"
#include "game/management/config/SavedGameData.h"
#include "game/ui/responsive/GameUI.h"
#include "game/visual/BoardVisuals.h"
#include "game/visual/TileVisual.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The game scene on the virtual clock, played through taps and clicks as a player would: the entry
// point runs as the menu would run it, the scene loads, and the test taps squares and clicks widgets.
class GameSceneFixture : public testing::Test {
public:
    static constexpr std::uint32_t Seed = 20240601;

    GameSceneFixture() {
        runtime.RegisterScene("main", Content::BuildGameScene);
        // The bot's draws come from the engine's generator, seeded so that every run plays the same.
        InstallChessAdapters();
        Engine::Random::Global().Seed(Seed);
    }

    static const Chess::Config::BoardConfig& Style(std::string_view name = "Marble") {
        for (const auto& style : Content::BoardConfigs())
            if (style.name == name) return style;
        throw std::invalid_argument("no board style " + std::string(name));
    }

    // Sets a game up and loads the scene; the scene's first frame has run when these return.
    void StartOnePlayer(int level, bool playerIsWhite, std::string_view style = "Marble") {
        GameManager::Init1PlayerGame(Style(style), playerIsWhite, level);
        LoadGameScene();
    }
    void StartTwoPlayers(std::string_view style = "Marble") {
        GameManager::Init2PlayerGame(Style(style));
        LoadGameScene();
    }
    void Resume(const Chess::Config::SavedGameData& game, std::string_view style = "Marble") {
        GameManager::LoadGame(Style(style), game);
        LoadGameScene();
    }
    void LoadGameScene() {
        runtime.LoadScene("main");
        runtime.StepFrames(1);
        sceneStartedAt = runtime.VirtualTime();
    }
    // Past the first panel (0.4 s) and the scene's half-second steps.
    void WaitForStart() { runtime.Advance(0.55); }
    double SinceSceneStart() const { return runtime.VirtualTime() - sceneStartedAt; }

    // A saved game that reached a given position, as if read back from the store: FEN, plus the move
    // that led there (its to-square must hold the figure that moved).
    static Chess::Config::SavedGameData GameAt(std::string_view fen, const std::string& lastMove,
                                               int botLevel, bool playerIsWhite) {
        Chess::BoardSetup setup = Chess::Fen::Parse(fen);
        setup.lastMove = lastMove;
        auto board = std::make_shared<const Chess::BoardState>(setup);
        return Chess::Config::SavedGameData("test", botLevel, playerIsWhite, {lastMove}, {board});
    }
    // A saved game of moves played from the start.
    static Chess::Config::SavedGameData GameOf(const std::vector<std::string>& moves, int botLevel,
                                               bool playerIsWhite) {
        Chess::BoardStateList boards;
        const Chess::BoardState* previous = Chess::InitialState().get();
        for (const std::string& move : moves) {
            boards.push_back(std::make_shared<const Chess::BoardState>(
                *previous, move, Chess::BoardState::ConstructType::IgnoreLegalityAndPossibleMoves));
            previous = boards.back().get();
        }
        return Chess::Config::SavedGameData("test", botLevel, playerIsWhite, moves, boards);
    }

    GameManager& Game() { return *GameManager::instance; }
    BoardVisuals& Board() { return *BoardVisuals::instance; }
    Chess::UI::Responsive::GameUIData& Panel() {
        if (!Game().Data()) throw std::logic_error("no game panel is shown yet");
        return *Game().Data();
    }
    TileVisual& Tile(std::string_view square) {
        TileVisual* tile = Board().TileAt(square);
        if (!tile) throw std::invalid_argument("no tile " + std::string(square));
        return *tile;
    }
    const Chess::BoardState& Current() { return *GameManager::CurrentBoard(); }

    // A tap on the square where a player sees it: on the figure standing there, else on a visible
    // part of the square (a tall figure in front hides some of it). The first point of a grid over
    // the square, centre first, whose nearest hit belongs to that square's tile.
    void TapSquare(std::string_view square) {
        TileVisual& tile = Tile(square);
        const Engine::Camera& camera = *Game().CurrentCamera();
        for (const Engine::Vec3& point : VisiblePointsOf(tile)) {
            const Engine::Vec3 screen = camera.WorldToScreenPoint(point);
            const auto hit =
                Engine::Physics::Raycast(camera.ScreenPointToRay(screen), 1000, Game().tilesLayer);
            if (hit && hit->object && hit->object->GetComponentInParent<TileVisual>() == &tile) {
                runtime.Tap({screen.x, screen.y});
                return;
            }
        }
        throw std::logic_error("no part of " + std::string(square) + " can be seen from the camera on view");
    }
    // The square's centre, then points across it, then up the figure standing on it.
    static std::vector<Engine::Vec3> VisiblePointsOf(const TileVisual& tile) {
        const Engine::Vec3 centre = tile.Object().Position();
        std::vector<Engine::Vec3> points{centre};
        for (float height : {0.0f, 0.3f, 0.6f, 0.9f, 1.2f, 1.5f})
            for (float dx : {0.0f, -0.3f, 0.3f})
                for (float dz : {0.0f, -0.3f, 0.3f}) points.push_back(centre + Engine::Vec3(dx, height, dz));
        return points;
    }
    // "e2 e4": the two taps of a move.
    void Play(std::string_view move) {
        TapSquare(move.substr(0, 2));
        TapSquare(move.substr(3, 2));
    }
    bool Click(const Engine::Component& widget) { return runtime.Click(widget); }
    // The control of the shown panel whose object has that name ("Undo", "Restart", ...).
    Engine::Button& Control(std::string_view name) {
        Engine::SceneObject* panel = Game().UI() ? Game().UI()->FX() : nullptr;
        if (!panel) throw std::logic_error("no game panel is shown");
        for (Engine::Button* button : panel->GetComponentsInChildren<Engine::Button>(true))
            if (button->Object().Name() == name) return *button;
        throw std::invalid_argument("the panel has no control " + std::string(name));
    }
    // Clicks a control of the shown panel; false when the press did not reach it.
    bool Press(std::string_view control) { return Click(Control(control)); }

    // Clips started on either sound source so far.
    int SoundCount() { return Game().source3D->PlayCount() + Game().source2D->PlayCount(); }
    // The clip the sound source on view played last.
    Engine::AudioClipPtr LastSound() { return Game().CurrentAudioSource()->LastPlayedClip(); }

    // Lines of the engine's log, the chess core's included.
    bool Logged(Engine::LogLevel level, std::string_view text) const { return log.Contains(level, text); }

    // The runtime's store (opened on first use) and its file, in a temporary folder of the test's.
    Engine::Store& Store() { return runtime.GetStore(); }
    std::filesystem::path StoreFile() const { return storeFolder.Path() / "store.sqlite"; }

    // Made before the store opens, so that every save of the scene is seen.
    StoreCommits commits;
    Engine::TempFolder storeFolder{"chess3d-game"};
    Engine::Headless runtime{{1080, 1920}, StoreFile()};
    Engine::LogCapture log;
    double sceneStartedAt = 0;
};
