#pragma once

#include "chess/search/Move.h"
#include "chess/search/MoveList.h"
#include "chess/search/Position.h"
#include "chess/search/SearchStats.h"
#include "chess/search/TranspositionTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Chess::Search {

// The bots' minimax on the fast board: White maximises, Black minimises, a side to move without a
// move scores Lowest (White) or Highest (Black), and the leaves are scored by EvalTable. It gives
// the very values of the plain fixed-depth alpha-beta over positions in list order, only with far
// fewer nodes: move ordering, a transposition table and narrow windows change which nodes are
// visited, never a value that is reported as exact.
class Searcher {
public:
    static constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

    // depth: plies searched below each position handed in (0: its score alone).
    explicit Searcher(int depth);

    int Depth() const { return depth; }

    // Fail-soft: a value v with v exact when alpha < v < beta, the true value <= v when v <= alpha
    // and >= v when v >= beta. With the full window the value is always exact.
    std::int32_t Evaluate(const Position& position, int depth, std::int32_t alpha, std::int32_t beta);
    std::int32_t Evaluate(const Position& position) { return Evaluate(position, depth, Lowest, Highest); }

    // The candidates (the positions after each move of one position) whose exact value at Depth()
    // is the best for the chooser: the highest when bestForWhite, else the lowest. Indices in
    // increasing order; empty only when candidates is. A candidate only has to be shown better,
    // equal or worse than the best found so far, and is valued exactly only when better.
    std::vector<std::size_t> BestCandidates(const std::vector<Position>& candidates, bool bestForWhite);

    const SearchStats& Stats() const { return stats; }
    void ResetStats() { stats = {}; }
    std::size_t TableBytes() const { return table.Bytes(); }

private:
    static constexpr int MaxPly = 64;

    struct Bounds {
        std::int32_t lo;
        std::int32_t hi;
    };

    template <bool White>
    std::int32_t AlphaBeta(int depth, std::int32_t alpha, std::int32_t beta, std::int32_t eval, int ply);
    template <bool White>
    std::int32_t Leaves(const MoveList& moves, std::int32_t alpha, std::int32_t beta, std::int32_t eval);
    std::int32_t Root(const Position& position, int depth, std::int32_t alpha, std::int32_t beta);
    Bounds Window(const Position& position, std::int32_t alpha, std::int32_t beta);
    void OrderMoves(MoveList& moves, std::array<std::int32_t, MoveList::Capacity>& keys, Move ttMove, int ply,
                    bool white) const;
    void NewSearch();

    int depth;
    Position pos;
    TranspositionTable table;
    std::array<std::array<Move, 2>, MaxPly> killers{};
    std::array<std::array<std::array<std::int32_t, 64>, 64>, 2> history{};
    SearchStats stats;
};

} // namespace Chess::Search
