/*
 * Checks which bot each level selects. Levels 1 to 3 give a bot that holds a plain scoring
 * function, levels 4 to 8 a MiniMaxerBot whose depth grows with the level, and the levels tried
 * outside that range give a null pointer and one logged error.
 */
#include "chess/ai/BotSelector.h"
#include "chess/LogCapture.h"
#include "chess/ai/BoardStateEvaluator.h"
#include "chess/ai/MiniMaxerBot.h"

#include <gtest/gtest.h>

namespace Chess::AI {
namespace {

using Scorer = std::int32_t (*)(const BoardState&);

TEST(BotSelector, LevelsOneToThreeScoreDirectly) {
    const Scorer expected[] = {&BoardStateEvaluator::EvaluateRandomly,
                               &BoardStateEvaluator::EvaluateByFigures,
                               &BoardStateEvaluator::EvaluateByPosition};
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const auto bot = BotSelector::Select(level);
        ASSERT_NE(bot, nullptr);
        EXPECT_EQ(dynamic_cast<const MiniMaxerBot*>(bot.get()), nullptr);
        // target returns null unless the evaluator holds exactly this function pointer type, so
        // wrapping the scorer in a lambda would fail here even with equal scores.
        const Scorer* scorer = bot->Evaluator().target<Scorer>();
        ASSERT_NE(scorer, nullptr);
        EXPECT_EQ(*scorer, expected[level - 1]);
    }
}

TEST(BotSelector, LevelsFourToEightSearchOneToFivePlies) {
    LogCapture log;
    for (int level = 4; level <= 8; ++level) {
        SCOPED_TRACE(level);
        const auto bot = BotSelector::Select(level);
        const auto* miniMaxer = dynamic_cast<const MiniMaxerBot*>(bot.get());
        ASSERT_NE(miniMaxer, nullptr);
        // Level 4 searches 1 ply and level 8 searches 5.
        EXPECT_EQ(miniMaxer->depth, level - 3);
        EXPECT_TRUE(static_cast<bool>(miniMaxer->Evaluator()));
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(BotSelector, OtherLevelsLogAndGiveNoBot) {
    for (int level : {0, 9, -1}) {
        // A new capture on each pass, so the comparison proves exactly one line per refused level.
        LogCapture log;
        EXPECT_EQ(BotSelector::Select(level), nullptr);
        EXPECT_EQ(log.Lines(),
                  (std::vector<LogLine>{{LogLevel::Error, "No bot for level " + std::to_string(level)}}));
    }
}

} // namespace
} // namespace Chess::AI
