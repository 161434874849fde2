/*
 * Compares two ways of listing a position's moves, GetPossibleMoves and GetPossibleMovesByScan, on
 * the same two positions, and times one move made by the BoardState constructor. Positions are
 * loaded before the timed loops, so reading the FEN is not in the figures.
 */
#include "chess/Fen.h"
#include "chess/InitialPosition.h"
#include "chess/Rules.h"

#include <benchmark/benchmark.h>

namespace {

// A quiet middlegame with both sides developed (46 legal moves for White) and a tactical one (48).
constexpr const char* middlegame = "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";
constexpr const char* kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

void ListSuccessors(benchmark::State& state, const char* fen, bool byScan) {
    const auto position = Chess::Fen::Load(fen);
    std::size_t moves = 0;
    for (auto _ : state) {
        // The list is local to the loop body, so its release is timed together with its building.
        auto list = byScan ? Chess::Rules::GetPossibleMovesByScan(*position)
                           : Chess::Rules::GetPossibleMoves(*position);
        moves = list.size();
        benchmark::DoNotOptimize(list);
    }
    // The fast and scan rows of one position should agree here, or their times do not compare
    // equal work.
    state.counters["moves"] = static_cast<double>(moves);
}

BENCHMARK_CAPTURE(ListSuccessors, fast_middlegame, middlegame, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListSuccessors, scan_middlegame, middlegame, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListSuccessors, fast_kiwipete, kiwipete, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListSuccessors, scan_kiwipete, kiwipete, true)->Unit(benchmark::kMicrosecond);

// One move made through the constructor with its check and legality scans.
void MoveConstruction(benchmark::State& state) {
    const auto position = Chess::Fen::Load(middlegame);
    for (auto _ : state) {
        // White's knight takes the pawn on e5, so the move measured is a capture.
        Chess::BoardState next(*position, "f3 e5", Chess::BoardState::ConstructType::IgnorePossibleMoves);
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(MoveConstruction);

} // namespace
