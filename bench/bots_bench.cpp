/*
 * Times the bots of levels 1 to 8 as each picks one move in every position of a suite file. Suite
 * reads the file on its first call and keeps the list for the run; ChooseOverSuite walks it,
 * stopping the clock around each load, and turns the totals into counters.
 */
#include "chess/Fen.h"
#include "chess/Random.h"
#include "chess/ai/BotSelector.h"
#include "chess/ai/MiniMaxEvaluator.h"
#include "chess/ai/SampleMoveChoosers.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace Chess;
using namespace Chess::AI;

const std::vector<std::string>& Suite() {
    static const std::vector<std::string> fens = [] {
        std::vector<std::string> lines;
        std::ifstream in(CHESS3D_BENCH_DIR "/bots_suite.fen");
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line.front() != '#') lines.push_back(line);
        return lines;
    }();
    return fens;
}

// One move chosen for each suite position by the bot of the level given; the positions are loaded
// outside the clock, their moves listed inside it, as the game's bot turn does.
void ChooseOverSuite(benchmark::State& state) {
    const auto bot = BotSelector::Select(static_cast<int>(state.range(0)));
    // Null when the evaluator wraps another callable type; no nodes are counted then and the
    // counter stays at 0.
    const auto* miniMax = bot->Evaluator().target<MiniMaxEvaluator>();
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < Suite().size(); ++i) {
            state.PauseTiming();
            const auto position = Fen::Load(Suite()[i]);
            // Seeding by index starts a position from the same random state in every iteration and
            // at every level.
            Random::Seed(static_cast<std::uint32_t>(i));
            // Cleared before each choice, so the sum below adds this move's nodes alone.
            if (miniMax) miniMax->Searcher().ResetStats();
            state.ResumeTiming();
            benchmark::DoNotOptimize(SampleMoveChoosers::GetMoveByJustEvaluatingBoard(
                *position, position->whiteTurnNext, bot->Evaluator()));
            if (miniMax) nodes += miniMax->Searcher().Stats().nodes;
        }
    }
    state.counters["positions"] = static_cast<double>(Suite().size());
    state.counters["nodes/suite"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    // Inverted rate, so it reads as seconds per move: 20 positions over 10 iterations in 4 s give
    // 4 / 200 = 0.02 s.
    state.counters["per move"] =
        benchmark::Counter(static_cast<double>(Suite().size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(ChooseOverSuite)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

} // namespace
