// A soak run, not a test: games of bot against bot at mixed levels and seeds through the library,
// each move checked against the reference road's list of legal moves. It reports how many games
// and moves ran, how many moves were illegal (there must be none), the peak memory and the time
// per game; the exit code is 1 when a move was illegal.
//   soak [--games N] [--seed S] [--max-plies P]
#include "chess/Fen.h"
#include "chess/GameEnd.h"
#include "chess/InitialPosition.h"
#include "chess/Random.h"
#include "chess/ai/BotSelector.h"
#include "chess/ai/SampleMoveChoosers.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Chess;

struct Settings {
    std::int64_t games = 100;
    std::int64_t seed = 1;
    // There is no fifty-move rule: a game of shuffling kings would never end on its own.
    std::int64_t maxPlies = 300;
};

bool ParseNumber(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

bool Parse(int argc, char** argv, Settings& settings) {
    struct Option {
        std::string_view name;
        std::int64_t min, max;
        std::int64_t* value;
    };
    const Option options[] = {{"--games", 1, 1000000, &settings.games},
                              {"--seed", 0, UINT32_MAX, &settings.seed},
                              {"--max-plies", 1, 10000, &settings.maxPlies}};
    for (int i = 1; i < argc; i += 2) {
        const auto option = std::find_if(std::begin(options), std::end(options),
                                         [&](const Option& o) { return o.name == argv[i]; });
        if (option == std::end(options) || i + 1 >= argc ||
            !ParseNumber(argv[i + 1], option->min, option->max, *option->value)) {
            std::fprintf(stderr,
                         "usage: soak [--games 1..1000000] [--seed 0..4294967295] [--max-plies 1..10000]\n");
            return false;
        }
    }
    return true;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

bool SameBoard(const BoardState& a, const BoardState& b) {
    const CastlingMemory& ca = a;
    const CastlingMemory& cb = b;
    return a.GetTiles() == b.GetTiles() && a.whiteTurnNext == b.whiteTurnNext &&
           ca.whiteKingHasMoved == cb.whiteKingHasMoved && ca.blackKingHasMoved == cb.blackKingHasMoved &&
           ca.whiteRookLeftHasMoved == cb.whiteRookLeftHasMoved &&
           ca.blackRookLeftHasMoved == cb.blackRookLeftHasMoved &&
           ca.whiteRookRightHasMoved == cb.whiteRookRightHasMoved &&
           ca.blackRookRightHasMoved == cb.blackRookRightHasMoved;
}

struct Tally {
    std::int64_t moves = 0;
    std::int64_t illegal = 0;
    std::int64_t listMismatches = 0;
    std::int64_t ended[5] = {}; // by GameEnd
    std::int64_t unfinished = 0;
};

// The played move must be one the reference road lists, leading to the same position.
bool IsLegal(const BoardState& before, const BoardState& played) {
    for (const BoardStatePtr& legal : before.ComputePossibleMovesByScan())
        if (*legal->lastMove == *played.lastMove) return SameBoard(*legal, played);
    return false;
}

void PlayGame(int whiteLevel, int blackLevel, std::int64_t maxPlies, Tally& tally) {
    const auto white = AI::BotSelector::Select(whiteLevel);
    const auto black = AI::BotSelector::Select(blackLevel);
    // The history holds every position, as the game's does. Each game starts from a private copy of
    // the initial position: the shared one keeps every position ever reached from it alive through
    // its successors' lists, so 1,000 games from it would hold some 4 GB.
    std::vector<BoardStatePtr> history{std::make_shared<const BoardState>(initialTiles)};
    for (std::int64_t ply = 0; ply < maxPlies; ++ply) {
        const BoardState& state = *history.back();
        const BoardStateList& listed = state.InitPossibleMoves();
        const BoardStateList reference = state.ComputePossibleMovesByScan();
        const bool sameList = listed.size() == reference.size() &&
                              std::equal(listed.begin(), listed.end(), reference.begin(),
                                         [](const BoardStatePtr& a, const BoardStatePtr& b) {
                                             return *a->lastMove == *b->lastMove;
                                         });
        if (!sameList) {
            ++tally.listMismatches;
            std::fprintf(stderr, "move lists differ at %s\n", Fen::Write(state).c_str());
        }
        if (listed.empty()) {
            ++tally.ended[static_cast<int>(EndOf(state))];
            return;
        }
        const AI::Bot& bot = state.whiteTurnNext ? *white : *black;
        BoardStatePtr next =
            AI::SampleMoveChoosers::GetMoveByJustEvaluatingBoard(state, state.whiteTurnNext, bot.Evaluator());
        ++tally.moves;
        if (!next || !IsLegal(state, *next)) {
            ++tally.illegal;
            std::fprintf(stderr, "illegal move %s at %s\n", next ? next->lastMove->c_str() : "(none)",
                         Fen::Write(state).c_str());
            return;
        }
        history.push_back(std::move(next));
    }
    ++tally.unfinished;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!Parse(argc, argv, settings)) return 2;
    std::mt19937 levels(static_cast<std::uint32_t>(settings.seed));
    std::uniform_int_distribution<int> level(1, 8);
    Tally tally;
    std::vector<double> seconds;
    const auto began = std::chrono::steady_clock::now();
    for (std::int64_t g = 0; g < settings.games; ++g) {
        const int whiteLevel = level(levels);
        const int blackLevel = level(levels);
        Random::Seed(static_cast<std::uint32_t>(settings.seed + g));
        const auto start = std::chrono::steady_clock::now();
        PlayGame(whiteLevel, blackLevel, settings.maxPlies, tally);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::sort(seconds.begin(), seconds.end());
    const auto at = [&](double q) {
        return seconds[static_cast<std::size_t>(q * double(seconds.size() - 1))];
    };

    std::printf("games %lld (levels 1 to 8 drawn for each side, seed %lld, at most %lld plies a game)\n",
                static_cast<long long>(settings.games), static_cast<long long>(settings.seed),
                static_cast<long long>(settings.maxPlies));
    std::printf("moves %lld, illegal moves %lld, move lists differing from the reference %lld\n",
                static_cast<long long>(tally.moves), static_cast<long long>(tally.illegal),
                static_cast<long long>(tally.listMismatches));
    std::printf(
        "ended: White mated Black %lld, Black mated White %lld, stalemate %lld, only the two kings %lld, "
        "unfinished at the ply limit %lld\n",
        static_cast<long long>(tally.ended[static_cast<int>(GameEnd::WhiteWins)]),
        static_cast<long long>(tally.ended[static_cast<int>(GameEnd::BlackWins)]),
        static_cast<long long>(tally.ended[static_cast<int>(GameEnd::Stalemate)]),
        static_cast<long long>(tally.ended[static_cast<int>(GameEnd::OnlyTwoKings)]),
        static_cast<long long>(tally.unfinished));
    std::printf(
        "time per game: mean %.3f s, median %.3f s, 90th percentile %.3f s, longest %.3f s; total %.1f s\n",
        total / double(seconds.size()), at(0.5), at(0.9), seconds.back(), total);
    std::printf("peak memory %.1f MB\n", PeakMegabytes());
    return tally.illegal == 0 && tally.listMismatches == 0 ? 0 : 1;
}
