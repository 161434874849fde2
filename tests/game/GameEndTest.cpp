#include "chess/ai/MiniMaxerBot.h"
#include "engine/store/Store.h"
#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

using GameEnd = GameSceneFixture;

constexpr const char* AdvertLine = "Interstitial ad is not ready yet.";

// White's play for the test: a mate when there is one, else the best of a short search, never a
// stalemate. Against a bot that moves at random it wins in the end.
Chess::BoardStatePtr StrongMoveForWhite(const Chess::BoardState& state) {
    const Chess::BoardStateList& moves = state.InitPossibleMoves();
    for (const auto& move : moves)
        if (move->InitPossibleMoves().empty() && move->isCheck) return move;
    static const Chess::AI::MiniMaxerBot search(1);
    Chess::BoardStatePtr chosen;
    int best = INT_MIN;
    for (const auto& move : moves) {
        if (!move->CanMakeMove()) continue;
        const int score = search.Evaluator()(*move);
        if (!chosen || score > best) {
            chosen = move;
            best = score;
        }
    }
    return chosen ? chosen : moves.front();
}

// One move before White mates: 1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6, and 4. Qxf7 is mate.
Chess::Config::SavedGameData ScholarsMateAt(int level) {
    return GameSceneFixture::GameOf({"e2 e4", "e7 e5", "f1 c4", "b8 c6", "d1 h5", "g8 f6"}, level, true);
}
// One move before Black mates: 1. f3 e5 2. g4, and 2... Qh4 is mate.
Chess::Config::SavedGameData FoolsMateAt(int level) {
    return GameSceneFixture::GameOf({"f2 f3", "e7 e5", "g2 g4"}, level, true);
}

std::optional<int> LevelOnDisk(const Engine::Store& store) {
    const Engine::Store onDisk(store.Path());
    if (!onDisk.HasKey("Level")) return std::nullopt;
    return onDisk.GetInt("Level");
}

TEST_F(GameEnd, TheHumanMatesTheLevel1BotAndUnlocksLevel2) {
    StartOnePlayer(1, true);
    WaitForStart();
    for (int turn = 0; turn < 300 && !Game().IsGameOver(); ++turn) {
        ASSERT_TRUE(GameManager::IsPlayerTurn());
        Play(*StrongMoveForWhite(Current()).get()->lastMove);
        if (!Game().IsGameOver()) runtime.Advance(0.55);
    }
    ASSERT_TRUE(Current().IsCheckmate());
    ASSERT_TRUE(Current().lastMoveByWhite);

    EXPECT_EQ(Panel().gameOverText->text, "White Won!");
    EXPECT_EQ(Panel().gameOverText->color, Engine::Rgba(1, 1, 1, 1));
    EXPECT_EQ(LastSound(), Game().winSound);
    EXPECT_EQ(GameManager::whiteScore, 1);
    EXPECT_EQ(GameManager::blackScore, 0);
    EXPECT_EQ(Panel().whiteScoreText->text, "1");
    EXPECT_TRUE(Panel().gameOverUI->IsActiveSelf());
    EXPECT_TRUE(Panel().nextLevelUI->IsActiveSelf());
    // In the file at once: a kill right now keeps the unlocked level.
    EXPECT_EQ(LevelOnDisk(Store()), 2);

    // Over: the board is closed, and undo has nothing to take back while the bot's side is to move.
    const std::size_t positions = Game().States().size();
    Press("Undo");
    TapSquare("e1");
    EXPECT_EQ(Game().States().size(), positions);
    EXPECT_EQ(Game().SelectedFrom(), nullptr);
    runtime.Advance(2);
    EXPECT_EQ(Game().States().size(), positions);
}

TEST_F(GameEnd, TheBotMatesTheHumanAndUndoTakesTheGameBackUp) {
    Resume(FoolsMateAt(4));
    runtime.Advance(1.1);
    ASSERT_TRUE(Current().IsCheckmate());
    ASSERT_EQ(Current().lastMove, "d8 h4");

    EXPECT_EQ(Panel().gameOverText->text, "Black Won!");
    EXPECT_EQ(Panel().gameOverText->color, Engine::Rgba(0, 0, 0, 1));
    EXPECT_EQ(LastSound(), Game().loseSound);
    EXPECT_EQ(GameManager::blackScore, 1);
    EXPECT_EQ(GameManager::whiteScore, 0);
    EXPECT_EQ(Panel().blackScoreText->text, "1");
    EXPECT_FALSE(Panel().nextLevelUI->IsActiveSelf());
    EXPECT_EQ(LevelOnDisk(Store()), std::nullopt);

    // The human's last move and the mate go; the game goes on, so its result no longer shows.
    runtime.Advance(0.5);
    ASSERT_TRUE(Press("Undo"));
    EXPECT_EQ(Game().Moves(), (std::vector<std::string>{"f2 f3", "e7 e5"}));
    EXPECT_FALSE(Panel().gameOverUI->IsActiveSelf());
    TapSquare("g2");
    EXPECT_NE(Game().SelectedFrom(), nullptr);
    EXPECT_EQ(GameManager::blackScore, 1);
}

TEST_F(GameEnd, StalemateAndBareKingsAreDraws) {
    struct Case {
        const char* what;
        const char* fen;
        const char* lastMove;
        const char* move;
    } cases[] = {
        {"stalemate", "7k/5K2/8/6Q1/8/8/8/8 w - - 0 1", "g8 h8", "g5 g6"},
        {"only the kings left", "4k3/8/8/8/8/8/4p3/4K3 w - - 0 1", "e3 e2", "e1 e2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Resume(GameAt(c.fen, c.lastMove, 1, true));
        WaitForStart();
        Play(c.move);
        ASSERT_TRUE(Game().IsGameOver());
        EXPECT_EQ(Panel().gameOverText->text, "Draw!");
        EXPECT_EQ(Panel().gameOverText->color, Game().drawColor);
        EXPECT_EQ(LastSound(), Game().drawSound);
        EXPECT_TRUE(Panel().gameOverUI->IsActiveSelf());
        EXPECT_FALSE(Panel().nextLevelUI->IsActiveSelf());
        EXPECT_EQ(GameManager::whiteScore, 0);
        EXPECT_EQ(GameManager::blackScore, 0);
        runtime.Advance(1.5);
        EXPECT_EQ(Game().States().size(), 3u); // the bot is not asked
    }
    EXPECT_EQ(LevelOnDisk(Store()), std::nullopt);
}

// "Level" counts the unlocked levels: a win at the highest one raises it (in the file at once), and
// the next-level control comes with it when there is a bot to go on to.
TEST_F(GameEnd, AWinUnlocksTheNextLevelOnlyAtTheHighestUnlockedOne) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        int level;
        std::optional<int> after;
        bool nextLevelControl;
    } cases[] = {
        {"nothing stored yet", std::nullopt, 1, 2, true},
        {"the highest unlocked level", 3, 3, 4, true},
        {"a level below it", 5, 2, 5, false},
        {"the last bot", 8, 8, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store().DeleteKey("Level");
        if (c.stored) Store().SetInt("Level", *c.stored);
        Store().Save();
        Resume(ScholarsMateAt(c.level));
        WaitForStart();
        Play("h5 f7");
        ASSERT_TRUE(Current().IsCheckmate());
        EXPECT_EQ(Panel().gameOverText->text, "White Won!");
        EXPECT_EQ(LevelOnDisk(Store()), c.after);
        EXPECT_EQ(Panel().nextLevelUI->IsActiveSelf(), c.nextLevelControl);
    }
}

TEST_F(GameEnd, NextLevelHidesThePanelsAndStartsTheNextLevelOnTheChosenSide) {
    Store().SetInt("Level", 3);
    Resume(ScholarsMateAt(3));
    WaitForStart();
    Play("h5 f7");
    ASSERT_TRUE(Panel().nextLevelUI->IsActiveSelf());
    Chess::UI::Responsive::GameUI* panel = Game().UI();

    ASSERT_TRUE(Press("As Black"));
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, AdvertLine));
    // Hidden at once, so that nothing on the old panel can be pressed while the next game loads.
    EXPECT_FALSE(panel->FX()->IsActiveSelf());

    runtime.StepFrames(1);
    EXPECT_TRUE(Game().Moves().empty());
    EXPECT_EQ(GameManager::level, 4);
    EXPECT_FALSE(GameManager::playerIsWhite);
    EXPECT_EQ(GameManager::whiteScore, 0);
    runtime.Advance(1.1);
    EXPECT_EQ(Game().Moves().size(), 1u); // the bot opens as White
    EXPECT_EQ(Panel().whiteScoreText->text, "0");
}

TEST_F(GameEnd, AfterTheLastBotNoNextLevelIsOffered) {
    Store().SetInt("Level", 8);
    Resume(ScholarsMateAt(8));
    WaitForStart();
    Play("h5 f7");
    EXPECT_FALSE(Panel().nextLevelUI->IsActiveSelf());
    EXPECT_EQ(LevelOnDisk(Store()), 9);

    // Asked anyway, the next level finds no bot; the game stays as it was, its panel shown.
    Game().UI()->NextLevel(true);
    runtime.StepFrames(2);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "No bot for level 9"));
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "No bot for level 9, eh"));
    EXPECT_EQ(Game().Moves().size(), 7u);
    EXPECT_TRUE(Game().UI()->FX()->IsActiveSelf());
}

TEST_F(GameEnd, TheMenuButtonStartsTheSameGameAfresh) {
    struct Case {
        const char* what;
        int level; // -1: two players
        bool playerIsWhite;
    } cases[] = {{"against the bot", 2, false}, {"two players", -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.level == -1)
            StartTwoPlayers("Wood");
        else
            StartOnePlayer(c.level, c.playerIsWhite, "Wood");
        runtime.Advance(1.6);
        Play(GameManager::IsWhitesTurn() ? "e2 e4" : "e7 e6");
        runtime.Advance(0.6);
        ASSERT_FALSE(Game().Moves().empty());
        Chess::UI::Responsive::GameUI* panel = Game().UI();
        log.Clear();

        ASSERT_TRUE(Press("Menu"));
        EXPECT_TRUE(Logged(Engine::LogLevel::Error, AdvertLine));
        EXPECT_FALSE(panel->FX()->IsActiveSelf());
        runtime.StepFrames(1);
        EXPECT_TRUE(Game().Moves().empty());
        EXPECT_EQ(GameManager::level, c.level);
        EXPECT_EQ(GameManager::playerIsWhite, c.playerIsWhite);
        EXPECT_EQ(GameManager::IsPlayingAgainstBot(), c.level != -1);
        EXPECT_EQ(GameManager::CurrentBoardConfig(), &Style("Wood"));
    }
}

TEST_F(GameEnd, TheSoundSwitchSilencesTheGameAndComesBackOn) {
    StartTwoPlayers();
    WaitForStart();
    EXPECT_EQ(Panel().audioAllowedImage->sprite, Game().audioEnabledSprite);
    ASSERT_TRUE(Press("Sound"));
    EXPECT_FALSE(Game().AudioAllowed());
    EXPECT_EQ(Panel().audioAllowedImage->sprite, Game().audioDisabledSprite);
    const int sounds = SoundCount();
    Play("e2 e4");
    EXPECT_EQ(SoundCount(), sounds);
    ASSERT_TRUE(Press("Sound"));
    EXPECT_EQ(Panel().audioAllowedImage->sprite, Game().audioEnabledSprite);
    Play("e7 e5");
    EXPECT_EQ(SoundCount(), sounds + 2);
    EXPECT_EQ(LastSound(), Game().moveSound);
}

} // namespace
