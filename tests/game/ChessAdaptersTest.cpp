/*
 * Checks that InstallChessAdapters routes the chess core's random draws and log lines into the
 * engine's own generator and log. The random test seeds the shared generator, lets the level 1 bot
 * choose, and repeats the draw on a separate generator with the same seed. The log test captures
 * engine output while the chess core writes to its own log.
 */
#include "game/ChessAdapters.h"
#include "chess/Fen.h"
#include "chess/Log.h"
#include "chess/Random.h"
#include "chess/ai/BotSelector.h"
#include "chess/ai/SampleMoveChoosers.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Level 1 scores every candidate alike, so its choice is the candidate the one draw names.
TEST(ChessAdapters, SeededLevelOneChoiceIsTheEngineGeneratorsDraw) {
    InstallChessAdapters();
    const auto bot = Chess::AI::BotSelector::Select(1);
    ASSERT_NE(bot, nullptr);
    const std::string fens[] = {
        std::string(Chess::Fen::initial),
        "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
        "r3k2r/pppq1ppp/2npbn2/2b1p3/2B1P3/2NPBN2/PPPQ1PPP/R3K2R b KQkq - 4 8",
    };
    for (const std::string& fen : fens) {
        SCOPED_TRACE(fen);
        const auto state = Chess::Fen::Load(fen);
        const auto& candidates = state->InitPossibleMoves();
        std::set<std::string> chosenMoves;
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(seed);
            Engine::Random::Global().Seed(seed);
            // Were the chess core still on its own generator, this seed would show.
            Chess::Random::Seed(seed + 1000);
            const auto chosen = Chess::AI::SampleMoveChoosers::GetMoveByJustEvaluatingBoard(
                *state, state->whiteTurnNext, bot->Evaluator());

            Engine::Random direct(seed);
            // The upper bound is exclusive, so the draw is directly usable as an index into the
            // candidates.
            const int draw = direct.Range(0, static_cast<int>(candidates.size()));
            ASSERT_NE(chosen, nullptr);
            EXPECT_EQ(*chosen->lastMove, *candidates[static_cast<std::size_t>(draw)]->lastMove);
            // One draw, taken from the shared generator: it carries on where the direct one does.
            EXPECT_EQ(Engine::Random::Global().Range(0, 1000), direct.Range(0, 1000));
            chosenMoves.insert(*chosen->lastMove);
        }
        // Twelve seeds must yield at least two different moves, which rules out a choice that
        // ignores the seed.
        EXPECT_GT(chosenMoves.size(), 1u);
    }
}

TEST(ChessAdapters, ChessLogLinesArriveInTheEngineLogOnce) {
    InstallChessAdapters();
    // Installed twice on purpose: a second call must not make each line arrive twice.
    InstallChessAdapters();
    Engine::LogCapture log;
    EXPECT_EQ(Chess::AI::BotSelector::Select(9), nullptr);
    Chess::Log::Info("bot thinking");
    // Compares the whole capture, so an extra line, a wrong level or a changed order fails too.
    EXPECT_EQ(log.Lines(), (std::vector<Engine::LogLine>{{Engine::LogLevel::Error, "No bot for level 9"},
                                                         {Engine::LogLevel::Info, "bot thinking"}}));
}

} // namespace
