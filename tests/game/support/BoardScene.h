/*
 * Brings up a playable game scene for board tests: a start method first hands GameManager the
 * game's settings, then Load loads the scene, and only after that can Play, Visuals and Tile be
 * used.
 */
#pragma once

#include "chess/BoardState.h"
#include "content/game/BoardConfigs.h"
#include "content/game/GameScene.h"
#include "engine/headless/Headless.h"
#include "game/management/GameManager.h"
#include "game/visual/BoardVisuals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The game scene on the virtual clock, a two-player game in the Marble style unless a test starts
// another; moves go through the game controller's move path.
class BoardScene : public testing::Test {
protected:
    Engine::Headless runtime;

    BoardScene() {
        runtime.RegisterScene("main", Content::BuildGameScene);
        runtime.RegisterScene("elsewhere", [](Engine::Scene& scene) { scene.CreateObject("Nothing"); });
    }

    void StartTwoPlayers(int style = 0) {
        GameManager::Init2PlayerGame(Content::BoardConfigs()[std::size_t(style)]);
        Load();
    }
    void StartAgainstBot(bool playerIsWhite) {
        GameManager::Init1PlayerGame(Content::BoardConfigs()[0], playerIsWhite, 1);
        Load();
    }
    void Load() {
        runtime.LoadScene("main");
        runtime.StepFrames(2);
        // A failed ASSERT returns from Load alone; gtest skips the test body if this happens
        // during SetUp.
        ASSERT_TRUE(Visuals());
        ASSERT_TRUE(GameManager::instance);
    }

    // Each new board is built from CurrentBoard, so a move must be in effect before the next one
    // is made: "e7 e5" needs the board that "e2 e4" left.
    void Play(const std::vector<std::string>& moves) {
        for (const std::string& move : moves)
            GameManager::instance->MakeMove(
                std::make_shared<Chess::BoardState>(*GameManager::CurrentBoard(), move));
    }

    BoardVisuals* Visuals() const { return BoardVisuals::instance.Get(); }
    TileVisual& Tile(const char* name) const { return *Visuals()->TileAt(name); }
};
