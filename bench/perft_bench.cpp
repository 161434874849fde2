#include "chess/FastBoardBridge.h"
#include "chess/Fen.h"
#include "chess/search/MoveLister.h"
#include "chess/search/Perft.h"
#include "chess/search/Position.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Chess::Search::Perft;
using Chess::Search::Position;

// The usual perft test position with castling, en passant, pins and promotions within reach.
constexpr const char* kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

Position FromFen(const char* fen) {
    return *Position::FromPlain(Chess::PlainPositionOf(Chess::Fen::Parse(fen)));
}

// Counts are this game's (queen-only promotion, its castling test, bare kings end the game), so
// some differ from the usual perft tables; the count is reported so a change in it shows.
void Run(benchmark::State& state, const char* fen, int depth) {
    Position position = FromFen(fen);
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        nodes = Perft::Count(position, depth);
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["nps"] = benchmark::Counter(
        static_cast<double>(nodes) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PerftInitial6(benchmark::State& state) {
    Run(state, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6);
}
void BM_PerftKiwipete5(benchmark::State& state) {
    Run(state, kiwipete, 5);
}
void BM_PerftRookEndgame7(benchmark::State& state) {
    Run(state, "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 7);
}
void BM_PerftPromotions5(benchmark::State& state) {
    Run(state, "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 5);
}
void BM_PerftMiddlegame5(benchmark::State& state) {
    Run(state, "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 5);
}

// One listing of all legal moves in the game's order, the cost the game and the bots pay per node.
void BM_ListInOrderKiwipete(benchmark::State& state) {
    const Position position = FromFen(kiwipete);
    Chess::Search::MoveList moves;
    for (auto _ : state) {
        position.GenerateLegalInListOrder(moves);
        benchmark::DoNotOptimize(moves.Data());
    }
    state.counters["moves"] = static_cast<double>(moves.Size());
}

void BM_ListUnorderedKiwipete(benchmark::State& state) {
    const Position position = FromFen(kiwipete);
    Chess::Search::MoveList moves;
    for (auto _ : state) {
        position.GenerateLegal(moves);
        benchmark::DoNotOptimize(moves.Data());
    }
    state.counters["moves"] = static_cast<double>(moves.Size());
}

void BM_CountKiwipete(benchmark::State& state) {
    const Position position = FromFen(kiwipete);
    for (auto _ : state) benchmark::DoNotOptimize(position.CountLegal());
}

// What the game's rules pay per listing: every move described, with its check test.
void BM_MoveListerKiwipete(benchmark::State& state) {
    Position position = FromFen(kiwipete);
    std::vector<Chess::Search::ListedMove> listed;
    for (auto _ : state) {
        Chess::Search::MoveLister::List(position, listed);
        benchmark::DoNotOptimize(listed.data());
    }
    state.counters["moves"] = static_cast<double>(listed.size());
}

} // namespace

BENCHMARK(BM_PerftInitial6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftKiwipete5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftRookEndgame7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftPromotions5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftMiddlegame5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListInOrderKiwipete);
BENCHMARK(BM_ListUnorderedKiwipete);
BENCHMARK(BM_CountKiwipete);
BENCHMARK(BM_MoveListerKiwipete);
