#include "game/management/config/GameInProgress.h"
#include "content/Assets.h"
#include "content/game/BoardConfigs.h"
#include "content/game/GameStart.h"
#include "engine/store/Store.h"
#include "game/management/GameInProgressKeeper.h"
#include "support/GameSceneFixture.h"
#include "support/ReportingChild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

namespace {

using Chess::Config::GameInProgress;
using KeptGame = GameSceneFixture;

// What the store holds now, read as the next start of the game would: a runtime of its own on the
// same file.
std::optional<GameInProgress::Kept> NextStart(const std::filesystem::path& file) {
    Engine::Runtime next({1, 1}, file);
    auto kept = GameInProgress::Load();
    next.Shutdown();
    return kept;
}

std::vector<std::string> KeptMoves(GameSceneFixture& test) {
    const auto kept = NextStart(test.Store().Path());
    if (!kept) return {"(none)"};
    return kept->game.moves;
}

using Moves = std::vector<std::string>;

TEST_F(KeptGame, EveryMoveUndoAndRestartIsKeptAndTheEndForgetsIt) {
    StartOnePlayer(2, false, "Wood");
    WaitForStart();
    runtime.Advance(1.2); // the bot opens as White
    ASSERT_EQ(Game().Moves().size(), 1u);
    const std::string opening = Game().Moves()[0];
    EXPECT_EQ(KeptMoves(*this), Moves{opening});
    const auto kept = NextStart(Store().Path());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->style, "Wood");
    EXPECT_EQ(kept->game.botLevel, 2);
    EXPECT_FALSE(kept->game.playerIsWhite);

    StartTwoPlayers();
    WaitForStart();
    EXPECT_EQ(KeptMoves(*this), Moves{}) << "a new game replaces the one kept";
    for (const char* move : {"f2 f3", "e7 e5", "g2 g4"}) Play(move);
    runtime.StepFrames(1);
    EXPECT_EQ(KeptMoves(*this), (Moves{"f2 f3", "e7 e5", "g2 g4"}));
    ASSERT_TRUE(Press("Undo"));
    runtime.StepFrames(1);
    EXPECT_EQ(KeptMoves(*this), (Moves{"f2 f3"}));
    Play("e7 e5");
    Play("g2 g4");
    Play("d8 h4"); // mate
    runtime.StepFrames(1);
    ASSERT_TRUE(Game().IsGameOver());
    EXPECT_EQ(KeptMoves(*this), Moves{"(none)"}) << "a game that ended is nothing to continue";
    ASSERT_TRUE(Press("Undo"));
    runtime.StepFrames(1);
    EXPECT_EQ(KeptMoves(*this), (Moves{"f2 f3", "e7 e5"})) << "an undo takes the end back";
    ASSERT_TRUE(Press("Restart"));
    runtime.StepFrames(1);
    EXPECT_EQ(KeptMoves(*this), Moves{});
}

TEST_F(KeptGame, LeavingForTheMenuForgetsItAndContinuingResumesIt) {
    runtime.RegisterScene("menu", [](Engine::Scene&) {});
    StartTwoPlayers("Tiled");
    WaitForStart();
    for (const char* move : {"e2 e4", "e7 e5", "g1 f3"}) Play(move);
    runtime.StepFrames(1);

    // Closed by the system: the next start continues where the game was, on its style.
    ASSERT_EQ(Content::ContinueGameInProgress(), "");
    LoadGameScene();
    WaitForStart();
    EXPECT_EQ(Game().Moves(), (Moves{"e2 e4", "e7 e5", "g1 f3"}));
    EXPECT_EQ(GameManager::CurrentBoardConfig()->name, "Tiled");
    EXPECT_FALSE(GameManager::IsPlayingAgainstBot());
    Play("b8 c6");
    runtime.StepFrames(1);
    EXPECT_EQ(KeptMoves(*this).size(), 4u);

    ASSERT_TRUE(Press("Menu"));
    runtime.StepFrames(3);
    EXPECT_EQ(runtime.GetScene().Name(), "menu");
    EXPECT_EQ(KeptMoves(*this), Moves{"(none)"});
    EXPECT_NE(Content::ContinueGameInProgress(), "");
}

TEST_F(KeptGame, DamagedKeysAreReportedAndDropped) {
    const std::string p = GameInProgress::Prefix;
    struct Case {
        const char* what;
        std::string key;
        std::optional<std::string> text;
        std::optional<int> number;
    } cases[] = {
        {"a move the rules do not allow", p + " move 1", "e7 e4", std::nullopt},
        {"a move that is no move", p + " move 0", "castle", std::nullopt},
        {"a missing move", p + " move 1", std::nullopt, std::nullopt},
        {"a negative count", p + " Moves Count", std::nullopt, -1},
        {"a level out of range", p + " Level", std::nullopt, 9},
        {"no style", p + " Style", std::nullopt, std::nullopt},
    };
    Engine::Runtime store({1, 1}, Store().Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameInProgress::Keep(3, true, "Marble", {"e2 e4", "e7 e5"});
        Engine::Store& s = Engine::Store::Current();
        s.DeleteKey(c.key);
        if (c.text) s.SetString(c.key, *c.text);
        if (c.number) s.SetInt(c.key, *c.number);
        s.Save();
        log.Clear();
        EXPECT_FALSE(GameInProgress::Load());
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("\"" + c.key + "\""), std::string::npos) << log.Errors()[0];
        EXPECT_FALSE(GameInProgress::Exists()) << "dropped";
        EXPECT_FALSE(s.HasKey(p + " move 0"));
    }
    store.Shutdown();
}

// A real game process is killed at random moments while it plays; each time, what the next start
// offers is a prefix of the moves played, at least as long as the last one reported saved.
TEST_F(KeptGame, AKillAtAnyMomentLeavesAPrefixOfTheGameAtLeastAsLongAsTheLastSave) {
    const Moves script{"e2 e4", "e7 e5", "g1 f3", "b8 c6", "f1 b5", "a7 a6", "b5 a4", "g8 f6",
                       "e1 g1", "f8 e7", "f1 e1", "b7 b5", "a4 b3", "d7 d6", "c2 c3", "e8 g8"};
    // The store is not opened here: a child must not inherit its connection.
    const std::filesystem::path file = StoreFile();
    // The meshes and styles are built before the children are made, so that each starts as quickly
    // as the game does once running; the store stays closed here, so no child inherits a connection.
    Content::PrepareAssets();
    Content::BoardConfigs();
    std::mt19937 draw(20261226);
    constexpr int kills = 40;
    constexpr std::int32_t started = -1, finished = -2;
    int beforeAnySave = 0, mid = 0, afterAll = 0;
    // The first run plays to the end to time the game; the kills then fall anywhere up to a little
    // after it.
    double firstSaveSeconds = 0, gameSeconds = 0;
    for (int k = 0; k <= kills; ++k) {
        const bool timing = k == 0;
        SCOPED_TRACE("kill " + std::to_string(k));
        // Each child starts on an empty store (what the last start read has no journal left behind).
        std::filesystem::remove(file);
        std::filesystem::remove(file.string() + "-journal");
        ReportingChild child([&](const ReportingChild::Report& report) {
            report(started);
            StartTwoPlayers();
            WaitForStart();
            GameInProgressKeeper& keeper = *Game().keeper;
            int saves = keeper.Saves();
            if (saves > 0) report(0);
            for (const std::string& move : script) {
                Play(move);
                runtime.StepFrames(1);
                if (keeper.Saves() != saves) {
                    saves = keeper.Saves();
                    report(std::int32_t(Game().Moves().size()));
                }
            }
            report(finished);
        });
        ASSERT_TRUE(child.Started());
        ASSERT_EQ(child.Next(), started);
        const auto begin = std::chrono::steady_clock::now();
        int lastSaved = -1;
        const auto since = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        };
        if (timing) {
            for (auto n = child.Next(); n && *n != finished; n = child.Next()) {
                if (lastSaved < 0) firstSaveSeconds = since();
                lastSaved = *n;
            }
            gameSeconds = since();
        } else {
            // Most kills fall while the game is played; some before its first save and after its last.
            std::this_thread::sleep_for(std::chrono::duration<double>(
                std::uniform_real_distribution<double>(0.8 * firstSaveSeconds, 1.1 * gameSeconds)(draw)));
        }
        ASSERT_TRUE(child.Kill());
        for (auto n = child.Next(); n; n = child.Next())
            if (*n != finished) lastSaved = *n;

        log.Clear();
        const auto kept = NextStart(file);
        EXPECT_TRUE(log.Errors().empty()) << "never a damaged game: " << testing::PrintToString(log.Errors());
        if (lastSaved < 0) {
            beforeAnySave += !timing;
            if (kept) EXPECT_TRUE(kept->game.moves.empty());
            continue;
        }
        ASSERT_TRUE(kept) << "saved " << lastSaved << " moves, found none";
        const Moves& moves = kept->game.moves;
        ASSERT_LE(moves.size(), script.size());
        EXPECT_TRUE(std::equal(moves.begin(), moves.end(), script.begin())) << "a prefix of the game";
        EXPECT_GE(int(moves.size()), lastSaved);
        if (timing) continue;
        (lastSaved == int(script.size()) ? afterAll : mid) += 1;
    }
    // The note quotes these; the draws are seeded, so a run on another machine differs only by timing.
    std::printf(
        "kills %d over a %.0f ms game: before any save %d, during the game %d, after the last move %d\n",
        kills, gameSeconds * 1000, beforeAnySave, mid, afterAll);
}

} // namespace
