/*
 * Times the bots and prints node counts, median and worst times and peak memory. BenchCommand
 * checks the options, then either lets one level play itself or runs a suite of positions through
 * each chosen level. Both ways go through Choose, which gathers the figures in a Timings that
 * Print turns into one line. The random generator is seeded before the choices, so that a run can
 * be repeated with the same seed.
 */
#include "BenchSuite.h"
#include "BotArguments.h"
#include "BotLog.h"
#include "Invocation.h"
#include "MeasuredBot.h"
#include "Progress.h"
#include "UsageError.h"

#include "chess/Fen.h"
#include "chess/InitialPosition.h"
#include "chess/Random.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <memory>
#include <vector>

namespace ChessCli {
namespace {

using namespace Chess;
using namespace Chess::AI;

// This is the high-water mark of the whole process and never falls, so a later level's figure
// includes whatever earlier levels reached.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

struct Timings {
    std::vector<double> milliseconds;
    std::uint64_t nodes = 0;

    // Sorts a copy, so the times stay in the order they were measured. An odd count takes the
    // middle value, an even one the mean of the middle two: 1, 2, 3, 4 gives 2.5; no times give 0.
    double Median() const {
        std::vector<double> sorted = milliseconds;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n == 0 ? 0 : n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double Worst() const {
        return milliseconds.empty() ? 0 : *std::max_element(milliseconds.begin(), milliseconds.end());
    }
};

// The bot's choice for state, with its time and node count added to timings.
BoardStatePtr Choose(MeasuredBot& bot, const BoardState& state, Timings& timings) {
    MeasuredBot::Choice choice = bot.Choose(state);
    timings.milliseconds.push_back(choice.milliseconds);
    timings.nodes += choice.nodes;
    return std::move(choice.chosen);
}

// One bot serves the whole suite. The fast and reference runs of a level get the same seed and so
// start each position from the same random state.
Timings RunSuite(const BenchSuite& suite, int level, bool reference, std::uint32_t seed, Progress& progress) {
    MeasuredBot bot(level, reference);
    Timings timings;
    for (std::size_t i = 0; i < suite.fens.size(); ++i) {
        progress.Show("level " + std::to_string(level) + (reference ? " reference" : "") + ", position " +
                      std::to_string(i + 1) + " of " + std::to_string(suite.fens.size()));
        // Each position afresh, so no list is computed before the clock starts.
        const auto state = Fen::Load(suite.fens[i]);
        // Seeding by index makes a position's random draws independent of how many the earlier
        // positions used: with seed 1, the third position gets 3.
        Random::Seed(seed + static_cast<std::uint32_t>(i));
        Choose(bot, *state, timings);
    }
    return timings;
}

void Print(std::ostream& out, const std::string& label, std::size_t count, const char* what,
           const Timings& t) {
    out << std::fixed << std::setprecision(2) << label << ": " << what << ' ' << count << ", nodes "
        << t.nodes << ", median " << t.Median() << " ms, worst " << t.Worst() << " ms, peak memory "
        << PeakMegabytes() << " MB" << std::endl; // before the next progress line
}

int SelfPlay(Invocation& invocation, int level, std::int64_t plies, bool keepHistory, std::uint32_t seed) {
    Progress progress(invocation.err, invocation.errIsTerminal, "bench");
    MeasuredBot bot(level, false);
    Random::Seed(seed);
    // The history holds every position, as the game's does, and with it the move lists the chooser
    // gave each candidate. Without it only the current position is held, and the game starts from a
    // private copy of the initial position: the shared one would keep every position reached from
    // it alive through its successors' lists.
    std::vector<BoardStatePtr> history{keepHistory ? InitialState() : Fen::Load(Fen::initial)};
    Timings timings;
    // The game ends after the asked number of plies or at a position without legal moves, so fewer
    // moves may be reported than were requested.
    for (std::int64_t ply = 0; ply < plies && !history.back()->InitPossibleMoves().empty(); ++ply) {
        progress.Show("move " + std::to_string(ply + 1) + " of " + std::to_string(plies));
        BoardStatePtr next = Choose(bot, *history.back(), timings);
        // Only after the choice, which reads the current position through history.back(). The new
        // position is held by next meanwhile, and pushing it keeps the history from being empty
        // when the loop tests it.
        if (!keepHistory) history.clear();
        history.push_back(std::move(next));
    }
    progress.Clear();
    Print(invocation.out,
          "self-play level " + std::to_string(level) + (keepHistory ? "" : " without history"),
          timings.milliseconds.size(), "moves", timings);
    invocation.out << "final position " << Fen::Write(*history.back()) << '\n';
    return 0;
}

} // namespace

// Returns 0 once the run is complete; bad options leave as UsageError before anything is measured.
int BenchCommand(Invocation& invocation) {
    const BotLog log(invocation.err, "bench");
    const auto level = TakeLevel(invocation);
    const bool reference = invocation.TakeFlag("--reference");
    const auto selfPlay = TakeInteger(invocation, "--selfplay", 1, 10000);
    const bool dropHistory = invocation.TakeFlag("--drop-history");
    // The range check makes the narrowing lossless. Without --seed the value is 1, so plain runs
    // are repeatable too.
    const auto seed = static_cast<std::uint32_t>(
        TakeInteger(invocation, "--seed", 0, std::numeric_limits<std::uint32_t>::max()).value_or(1));
    const auto suitePath = invocation.TakeOption("--suite");
    if (!invocation.Positionals().empty()) throw UsageError("bench takes no position or move");
    // Options that would be silently ignored are refused: the run would not be the one asked for.
    if (suitePath && suitePath->empty()) throw UsageError("--suite needs a file name");
    if (dropHistory && !selfPlay) throw UsageError("--drop-history only applies to --selfplay PLIES");
    if (selfPlay && reference) throw UsageError("--reference does not apply to --selfplay");
    if (selfPlay && suitePath)
        throw UsageError("--suite does not apply to --selfplay: a game starts from the initial position");
    // Applies only to a level asked for by name; when all levels run, the loop below leaves out
    // the reference for those that do not search.
    if (reference && level) RefuseReferenceWithoutSearch(*level);

    if (selfPlay) return SelfPlay(invocation, level.value_or(LastLevel), *selfPlay, !dropHistory, seed);

    // Load takes an empty path to mean the default suite, which is why an empty --suite value was
    // refused above.
    const BenchSuite suite = BenchSuite::Load(suitePath.value_or(""));
    invocation.out << "suite " << suite.path << ": " << suite.fens.size() << " positions\n";
    Progress progress(invocation.err, invocation.errIsTerminal, "bench");
    // With --level 5 both bounds are 5 and the loop runs once; without it, it runs from 1 to 8.
    for (int l = level.value_or(FirstLevel); l <= level.value_or(LastLevel); ++l) {
        const Timings fast = RunSuite(suite, l, false, seed, progress);
        // The progress line goes to the error stream, which may share a terminal with the output,
        // so it is cleared before the result is printed.
        progress.Clear();
        Print(invocation.out, "level " + std::to_string(l), suite.fens.size(), "positions", fast);
        if (reference && l >= FirstSearchingLevel) {
            const Timings slow = RunSuite(suite, l, true, seed, progress);
            progress.Clear();
            Print(invocation.out, "level " + std::to_string(l) + " reference", suite.fens.size(), "positions",
                  slow);
            // Print has left the stream in fixed notation, so 4 means decimals here: 250 fast
            // nodes against 1000 reference nodes print as 25.0000%.
            invocation.out << "level " << l << ": the fast search visits " << std::setprecision(4)
                           << 100.0 * static_cast<double>(fast.nodes) / static_cast<double>(slow.nodes)
                           << "% of the reference's nodes\n";
        }
    }
    return 0;
}

} // namespace ChessCli
