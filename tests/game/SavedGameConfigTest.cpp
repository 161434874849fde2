/*
 * Checks how Config saves, loads, lists and deletes games in the key-value store, and what it does
 * with missing or damaged keys. Tests call Config and then read or spoil the raw keys through the
 * fixture's store, which belongs to the same runtime that Config writes to. StoreCommits records
 * what goes into a commit, so tests can also check that related writes land together. The last
 * test kills a child process at successive commits and reads the file it leaves behind.
 */
#include "chess/InitialPosition.h"
#include "engine/headless/Headless.h"
#include "engine/store/Store.h"
#include "engine/util/Log.h"
#include "game/management/config/Config.h"
#include "support/ReportingChild.h"
#include "support/StoreCommits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Chess::Config::Config;
using Write = StoreCommits::Write;

// Member order matters, since members are built from top to bottom: the commit recorder comes
// before the runtime that opens the store, and the store reference comes after the runtime it
// points into.
class SavedGameConfig : public testing::Test {
protected:
    // Before the store opens, so that its connection is traced.
    StoreCommits commits;
    Engine::Headless runtime;
    Engine::Store& store = runtime.GetStore();
    // Starts last, so lines logged while the runtime starts do not upset the tests that count
    // errors.
    Engine::LogCapture log;

    // A stored game of two players: 1. e4 e5 2. Nf3.
    void SaveThreeMoves(const std::string& name) {
        // Level -1 stands for a game without a bot. The moves are stored under "move 0" to "move
        // 2", the keys that the damage cases spoil.
        Config::SaveGame(name, -1, true, {"e2 e4", "e7 e5", "g1 f3"});
    }
};

TEST_F(SavedGameConfig, TheWorkedExampleLandsInTwoSavesKeyForKey) {
    Config::SaveGame("Quick", 3, true, {"e2 e4", "e7 e5"});
    Config::SetSavedGameNames({"Quick"});

    // One commit comes from SaveGame and one from SetSavedGameNames. The writes inside a commit
    // are sorted before comparing, so their order is free but their keys and values are not.
    ASSERT_EQ(commits.Commits().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(StoreCommits::Sorted(commits.Commits()[i]), StoreCommits::WorkedExample()[i])
            << "save " << i;

    const auto game = Config::LoadGame("Quick");
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->name, "Quick");
    EXPECT_EQ(game->botLevel, 3);
    EXPECT_TRUE(game->playerIsWhite);
    EXPECT_EQ(game->moves, (std::vector<std::string>{"e2 e4", "e7 e5"}));
    // There is one board per move, showing the position after it, and no board for the starting
    // position. boards[1] is therefore the position after black's reply.
    ASSERT_EQ(game->boards.size(), 2u);
    EXPECT_EQ(game->boards[1]->lastMove, "e7 e5");
    // Squares are counted from zero, file first and then rank, so (4, 4) is e5.
    EXPECT_EQ(game->boards[1]->At(4, 4), Chess::Figure::PawnBlack);
    EXPECT_EQ(Config::GetSavedGameNames(), std::vector<std::string>{"Quick"});
    EXPECT_TRUE(log.Errors().empty());
}

// Saves a game, loads it and compares the fields. The cases cover a game with no moves, which
// gives no boards, the level -1 next to ordinary bot levels, and a name with outer spaces and a
// non-ASCII letter, which must come back unchanged because it is part of the keys.
TEST_F(SavedGameConfig, GamesReadBackAsTheyWereSaved) {
    struct Case {
        const char* name;
        int level;
        bool playerIsWhite;
        std::vector<std::string> moves;
    } cases[] = {
        {"before any move", 5, false, {}},
        {"two players", -1, true, {"d2 d4", "d7 d5", "c2 c4"}},
        {"  spaces and ümlauts  ", 8, false, {"g1 f3"}},
        // Castling is the king's two-square move; the rook comes along.
        {"castled", 2, true, {"e2 e4", "e7 e5", "g1 f3", "b8 c6", "f1 c4", "g8 f6", "e1 g1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config::SaveGame(c.name, c.level, c.playerIsWhite, c.moves);
        const auto game = Config::LoadGame(c.name);
        ASSERT_TRUE(game.has_value());
        EXPECT_EQ(game->botLevel, c.level);
        EXPECT_EQ(game->playerIsWhite, c.playerIsWhite);
        EXPECT_EQ(game->moves, c.moves);
        ASSERT_EQ(game->boards.size(), c.moves.size());
        for (std::size_t i = 0; i < c.moves.size(); ++i) EXPECT_EQ(game->boards[i]->lastMove, c.moves[i]);
        // Replayed without listing moves: that waits until a position is put on the board.
        for (const auto& board : game->boards) EXPECT_EQ(board->PossibleMoves(), nullptr);
    }
    // The loop does not delete its games, so this one is still stored. After "e1 g1" the rook from
    // h1 must stand on f1, which is (5, 0).
    const auto castled = Config::LoadGame("castled");
    EXPECT_EQ(castled->boards.back()->At(5, 0), Chess::Figure::CastleWhite);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SavedGameConfig, OnlyAStoredOneMeansWhite) {
    Config::SaveGame("Side", 4, true, {"e2 e4"});
    // A test for non-zero would read 2 as white; the value must equal 1.
    store.SetInt("Board Save Side Player Is White", 2);
    EXPECT_FALSE(Config::LoadGame("Side")->playerIsWhite);
}

// Loading and deleting an unknown name both log the same line, hence two copies of it per name.
// The game "Kept" shows that neither call touches another game.
TEST_F(SavedGameConfig, AMissingGameIsReportedAndChangesNothing) {
    SaveThreeMoves("Kept");
    for (const char* name : {"Never saved", ""}) {
        log.Clear();
        EXPECT_FALSE(Config::LoadGame(name).has_value());
        Config::DeleteGame(name);
        const std::string line = std::string("There is no board saved by name ") + name + "!";
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{line, line}));
    }
    // An existence key holding 0 counts the same as no key.
    store.SetInt("Board Save Zero Exists", 0);
    EXPECT_FALSE(Config::LoadGame("Zero").has_value());
    EXPECT_TRUE(Config::LoadGame("Kept").has_value());
}

// Each case spoils one key of a sound three-move game. Levels 0, -2 and 9 lie just outside what is
// accepted, -1 and 1 to 8. A count of 4 is plausible, so the load fails at the absent "move 3",
// while 2,000,000,000 is refused at the count itself, before any move is looked up. The move "a3
// a4" has valid squares but nothing stands on a3, which shows up only when the moves are replayed.
TEST_F(SavedGameConfig, DamagedKeysReadBackAsNoneWithOneLineNamingGameAndKey) {
    struct Case {
        const char* what;
        std::function<void(Engine::Store&)> damage;
        const char* key;
    } cases[] = {
        {"a missing move", [](Engine::Store& s) { s.DeleteKey("Board Save Bad move 1"); },
         "Board Save Bad move 1"},
        {"a count beyond the moves", [](Engine::Store& s) { s.SetInt("Board Save Bad Moves Count", 4); },
         "Board Save Bad move 3"},
        {"no square", [](Engine::Store& s) { s.SetString("Board Save Bad move 1", "e7 e9"); },
         "Board Save Bad move 1"},
        {"not a move", [](Engine::Store& s) { s.SetString("Board Save Bad move 0", "castle"); },
         "Board Save Bad move 0"},
        {"an empty square", [](Engine::Store& s) { s.SetString("Board Save Bad move 2", "a3 a4"); },
         "Board Save Bad move 2"},
        {"a move stored as a number", [](Engine::Store& s) { s.SetInt("Board Save Bad move 2", 7); },
         "Board Save Bad move 2"},
        {"a negative count", [](Engine::Store& s) { s.SetInt("Board Save Bad Moves Count", -1); },
         "Board Save Bad Moves Count"},
        {"a count beyond any game",
         [](Engine::Store& s) { s.SetInt("Board Save Bad Moves Count", 2000000000); },
         "Board Save Bad Moves Count"},
        {"a missing count", [](Engine::Store& s) { s.DeleteKey("Board Save Bad Moves Count"); },
         "Board Save Bad Moves Count"},
        {"level 9", [](Engine::Store& s) { s.SetInt("Board Save Bad Level", 9); }, "Board Save Bad Level"},
        {"level 0", [](Engine::Store& s) { s.SetInt("Board Save Bad Level", 0); }, "Board Save Bad Level"},
        {"level -2", [](Engine::Store& s) { s.SetInt("Board Save Bad Level", -2); }, "Board Save Bad Level"},
        {"a level stored as text", [](Engine::Store& s) { s.SetString("Board Save Bad Level", "3"); },
         "Board Save Bad Level"},
        {"a missing side", [](Engine::Store& s) { s.DeleteKey("Board Save Bad Player Is White"); },
         "Board Save Bad Player Is White"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Saving afresh in each round keeps one case's damage from reaching the next.
        SaveThreeMoves("Bad");
        c.damage(store);
        log.Clear();
        EXPECT_FALSE(Config::LoadGame("Bad").has_value());
        const auto errors = log.Errors();
        // One line means that loading stops at the first bad key and does not go on to report what
        // follows from it.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("\"Bad\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(std::string("\"") + c.key + "\""), std::string::npos) << errors[0];
        // This runs on the still damaged game, so deleting must also come to an end with a count
        // of -1 or 2,000,000,000.
        Config::DeleteGame("Bad");
    }
}

// The second game has one move where the first had three. If "move 1" and "move 2" stayed behind,
// a later damaged count could bring them back as part of the new game.
TEST_F(SavedGameConfig, SavingAgainUnderANameDropsTheOlderGamesExtraMoves) {
    SaveThreeMoves("Again");
    Config::SaveGame("Again", 2, false, {"d2 d4"});
    EXPECT_EQ(store.GetString("Board Save Again move 0"), "d2 d4");
    EXPECT_FALSE(store.HasKey("Board Save Again move 1"));
    EXPECT_FALSE(store.HasKey("Board Save Again move 2"));
    EXPECT_EQ(Config::LoadGame("Again")->moves, std::vector<std::string>{"d2 d4"});

    Config::DeleteGame("Again");
    // These are the keys a one-move game leaves in the store; after deleting, none may remain.
    for (const char* key : {"Exists", "Level", "Player Is White", "Moves Count", "move 0"})
        EXPECT_FALSE(store.HasKey(std::string("Board Save Again ") + key)) << key;
}

TEST_F(SavedGameConfig, EachChangeOfTheNameListIsOneSave) {
    Config::SetSavedGameNames({"A", "B", "C"});
    // Drops the commit that wrote the first list, so the counts below cover just the later
    // changes.
    commits.Clear();
    Config::SetSavedGameNames({"A", "C"});
    ASSERT_EQ(commits.Commits().size(), 1u);
    EXPECT_EQ(store.GetInt("Saved games count"), 2);
    EXPECT_EQ(store.GetString("Saved game 0"), "A");
    EXPECT_EQ(store.GetString("Saved game 1"), "C");
    // Going from three names to two must also remove the last numbered key, in the same commit as
    // the new count.
    EXPECT_FALSE(store.HasKey("Saved game 2"));

    Config::SetSavedGameNames({});
    // The default of -1 tells a stored 0 from a missing count.
    EXPECT_EQ(store.GetInt("Saved games count", -1), 0);
    EXPECT_FALSE(store.HasKey("Saved game 0"));
    EXPECT_TRUE(Config::GetSavedGameNames().empty());
    Config::ClearSavedGameNames();
    EXPECT_EQ(commits.Commits().size(), 2u); // an empty list is not cleared again
}

// Neither a negative nor a huge count may be used as a loop limit; both give an empty list and one
// error naming the key.
TEST_F(SavedGameConfig, ADamagedNameCountGivesNoNames) {
    for (int count : {-3, 2000000000}) {
        store.SetInt("Saved games count", count);
        log.Clear();
        EXPECT_TRUE(Config::GetSavedGameNames().empty());
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("\"Saved games count\""), std::string::npos);
    }
}

// A child rewrites the list and is killed as one of its commits begins, before it lands: whatever
// the moment, the file holds the old list or the new one, never an empty one.
TEST_F(SavedGameConfig, AKillDuringAListChangeLeavesTheOldOrTheNewList) {
    // Removing the middle name moves "Third" from index 2 to index 1. A change that landed in part
    // could leave First, Third, Third, which matches neither list.
    const std::vector<std::string> before{"First", "Second", "Third"};
    const std::vector<std::string> after{"First", "Third"};
    // Commits are numbered from 0, so -1 cannot be mistaken for one of them.
    constexpr std::int32_t finished = -1;
    // Each round lets the child get one commit further. The loop ends in the round where the child
    // finishes its change without reaching commit killAt.
    for (int killAt = 0;; ++killAt) {
        SCOPED_TRACE("killed at commit " + std::to_string(killAt));
        Config::SetSavedGameNames(before);
        // The child opens the file by itself, so the old list has to be on disk before it starts.
        ASSERT_FALSE(store.HasPendingWrites());

        ReportingChild child([&](const ReportingChild::Report& report) {
            // Has to exist before the child's runtime opens the store, or its commits would go
            // unseen.
            StoreCommits childCommits;
            childCommits.beforeCommit = [&](int commit) {
                if (commit != killAt) return;
                // The report goes out before the wait, so the parent kills the child while this
                // commit has begun but not landed. The wait is a loop because pause returns after
                // a handled signal.
                report(commit);
                for (;;) pause();
            };
            // The parent's store stays theirs: this one is opened afresh on the same file.
            new Engine::Runtime({1080, 1920}, store.Path()); // the newest runtime: Store::Current is its
            Config::SetSavedGameNames(after);
            report(finished);
        });
        ASSERT_TRUE(child.Started());
        const auto reported = child.Next();
        ASSERT_TRUE(reported);
        ASSERT_TRUE(child.Kill());

        // A new store on the same path reads what the child left in the file, not what the
        // parent's store has in memory.
        Engine::Store onDisk(store.Path());
        const int count = onDisk.GetInt("Saved games count");
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(onDisk.GetString("Saved game " + std::to_string(i)));
        EXPECT_TRUE(names == before || names == after) << count << " names";
        // The child got through the whole change, so the old list is no longer an acceptable
        // answer.
        if (*reported == finished) {
            EXPECT_EQ(names, after);
            break;
        }
        // Bounds the loop: the child must finish with at most five commits, 0 to 4, or the test
        // fails instead of going on.
        ASSERT_LT(killAt, 5);
    }
}

} // namespace
