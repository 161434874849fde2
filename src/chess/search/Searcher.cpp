#include "chess/search/Searcher.h"

#include "chess/search/EvalBounds.h"
#include "chess/search/EvalTable.h"
#include "chess/search/UndoInfo.h"

#include <algorithm>
#include <numeric>

namespace Chess::Search {
namespace {

using Bound = TranspositionTable::Bound;

// Bigger tables only pay off for deeper searches; a depth-1 bot needs little.
int TableSizeFor(int depth) {
    return std::clamp(14 + 2 * depth, 14, 20);
}

std::int32_t Clamp(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, Searcher::Lowest, Searcher::Highest));
}

constexpr std::int32_t TableMoveKey = 1 << 30;
constexpr std::int32_t CaptureKey = 1 << 24;
constexpr std::int32_t KillerKey = 1 << 23;
constexpr std::int32_t HistoryLimit = 1 << 20;

} // namespace

Searcher::Searcher(int depth) : depth(std::max(0, depth)), table(TableSizeFor(this->depth)) {}

void Searcher::NewSearch() {
    table.NewSearch();
    killers = {};
    for (auto& side : history)
        for (auto& from : side) from.fill(0);
}

std::int32_t Searcher::Evaluate(const Position& position, int searchDepth, std::int32_t alpha,
                                std::int32_t beta) {
    return Root(position, std::max(0, searchDepth), alpha, beta);
}

std::int32_t Searcher::Root(const Position& position, int searchDepth, std::int32_t alpha,
                            std::int32_t beta) {
    const std::int32_t eval = EvalTable::Of(position);
    if (searchDepth == 0) {
        ++stats.nodes;
        return eval;
    }
    pos = position;
    return pos.WhiteToMove() ? AlphaBeta<true>(searchDepth, alpha, beta, eval, 0)
                             : AlphaBeta<false>(searchDepth, alpha, beta, eval, 0);
}

// What a fail-soft result inside a window says about the true value.
Searcher::Bounds Searcher::Window(const Position& position, std::int32_t alpha, std::int32_t beta) {
    const std::int32_t v = Root(position, depth, alpha, beta);
    if (v <= alpha) return {Lowest, v};
    if (v >= beta) return {v, Highest};
    return {v, v};
}

std::vector<std::size_t> Searcher::BestCandidates(const std::vector<Position>& candidates,
                                                  bool bestForWhite) {
    NewSearch();
    const std::size_t n = candidates.size();
    std::vector<std::size_t> ties;
    if (n == 0) return ties;

    // The final ties are the candidates whose value equals the best of all, whatever the order in
    // which they are examined; trying likely good candidates first keeps the later windows tight.
    std::vector<std::int32_t> guess(n);
    for (std::size_t i = 0; i < n; ++i) guess[i] = EvalTable::Of(candidates[i]);
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return bestForWhite ? guess[a] > guess[b] : guess[a] < guess[b];
    });

    std::vector<char> tied(n, 0);
    std::int32_t best = 0;
    bool haveBest = false;
    for (std::size_t i : order) {
        const Position& c = candidates[i];
        if (!haveBest) {
            best = Root(c, depth, Lowest, Highest);
            haveBest = true;
            tied[i] = 1;
            continue;
        }
        // A window of one value either side of best answers better, equal or worse at once.
        const Bounds b = Window(c, Clamp(std::int64_t{best} - 1), Clamp(std::int64_t{best} + 1));
        const bool better = bestForWhite ? b.lo > best : b.hi < best;
        const bool worse = bestForWhite ? b.hi < best : b.lo > best;
        if (worse) continue;
        if (!better && b.lo == best && b.hi == best) {
            tied[i] = 1;
            continue;
        }
        // Better (or, should the window have said nothing, unknown): its exact value is needed.
        ++stats.reSearches;
        const std::int32_t exact = b.lo == b.hi ? b.lo : Root(c, depth, Lowest, Highest);
        if (exact == best) {
            tied[i] = 1;
            continue;
        }
        if (bestForWhite ? exact < best : exact > best) continue;
        best = exact;
        std::fill(tied.begin(), tied.end(), 0);
        tied[i] = 1;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (tied[i]) ties.push_back(i);
    return ties;
}

template <bool White>
std::int32_t Searcher::Leaves(const MoveList& moves, std::int32_t alpha, std::int32_t beta,
                              std::int32_t eval) {
    // The children are leaves: each is scored from the move alone, without making it. Captures and
    // promotions first, as they are the likeliest to settle the node at once.
    std::int32_t best = White ? Lowest : Highest;
    for (int pass = 0; pass < 2; ++pass)
        for (const Move m : moves) {
            const bool forcing = m.Kind() == MoveKind::EnPassant || m.Kind() == MoveKind::Promotion ||
                                 pos.At(m.To()) != Figure::Empty;
            if (forcing != (pass == 0)) continue;
            ++stats.nodes;
            const std::int32_t v = eval + EvalTable::Delta(pos, m);
            if constexpr (White) {
                if (v > best) {
                    best = v;
                    if (best >= beta) return best;
                }
            } else {
                if (v < best) {
                    best = v;
                    if (best <= alpha) return best;
                }
            }
        }
    return best;
}

template <bool White>
std::int32_t Searcher::AlphaBeta(int remaining, std::int32_t alpha, std::int32_t beta, std::int32_t eval,
                                 int ply) {
    ++stats.nodes;
    if (remaining == 1) {
        // No reply can gain more than MaxGain, and having none scores worse still: when even that
        // stays on the far side of the window, the bound is the answer and no move need be listed.
        const std::int32_t gain = MaxGain(pos);
        if constexpr (White) {
            if (eval + gain <= alpha) return eval + gain;
        } else {
            if (eval - gain >= beta) return eval - gain;
        }
    }
    MoveList moves;
    if (remaining == 1) {
        pos.GenerateLegal(moves);
        if (moves.Empty()) return White ? Lowest : Highest;
        return Leaves<White>(moves, alpha, beta, eval);
    }

    const std::uint64_t key = pos.Hash();
    const TranspositionTable::Hit hit = table.Probe(key, remaining);
    if (hit.found && (hit.bound == Bound::Exact || (hit.bound == Bound::Lower && hit.value >= beta) ||
                      (hit.bound == Bound::Upper && hit.value <= alpha))) {
        ++stats.ttHits;
        return hit.value;
    }
    pos.GenerateLegal(moves);
    if (moves.Empty()) return White ? Lowest : Highest;

    std::array<std::int32_t, MoveList::Capacity> keys;
    ply = std::min(ply, MaxPly - 1);
    OrderMoves(moves, keys, hit.move, ply, White);

    const std::int32_t alphaIn = alpha;
    const std::int32_t betaIn = beta;
    std::int32_t best = White ? Lowest : Highest;
    Move bestMove;
    const std::size_t count = moves.Size();
    for (std::size_t i = 0; i < count; ++i) {
        // Pick the most promising move left: cut-offs usually come early, so a full sort is wasted.
        std::size_t pick = i;
        for (std::size_t j = i + 1; j < count; ++j)
            if (keys[j] > keys[pick]) pick = j;
        std::swap(moves[i], moves[pick]);
        std::swap(keys[i], keys[pick]);
        const Move m = moves[i];

        const std::int32_t childEval = eval + EvalTable::Delta(pos, m);
        UndoInfo undo;
        pos.Make(m, undo);
        const std::int32_t v = AlphaBeta<!White>(remaining - 1, alpha, beta, childEval, ply + 1);
        pos.Unmake(m, undo);

        if constexpr (White) {
            if (v > best) {
                best = v;
                bestMove = m;
            }
            if (v > alpha) alpha = v;
        } else {
            if (v < best) {
                best = v;
                bestMove = m;
            }
            if (v < beta) beta = v;
        }
        if (alpha >= beta) {
            if (pos.CapturedBy(m) == Figure::Empty && m.Kind() != MoveKind::Promotion) {
                if (killers[ply][0] != m) {
                    killers[ply][1] = killers[ply][0];
                    killers[ply][0] = m;
                }
                auto& h = history[White ? 0 : 1][m.From()][m.To()];
                h = std::min(HistoryLimit, h + remaining * remaining);
            }
            break;
        }
    }

    const Bound bound = best <= alphaIn ? Bound::Upper : best >= betaIn ? Bound::Lower : Bound::Exact;
    table.Store(key, remaining, best, bound, bestMove);
    return best;
}

void Searcher::OrderMoves(MoveList& moves, std::array<std::int32_t, MoveList::Capacity>& keys, Move ttMove,
                          int ply, bool white) const {
    const auto& own = history[white ? 0 : 1];
    for (std::size_t i = 0; i < moves.Size(); ++i) {
        const Move m = moves[i];
        const std::int32_t gain = white ? EvalTable::Delta(pos, m) : -EvalTable::Delta(pos, m);
        std::int32_t k;
        if (m == ttMove) {
            k = TableMoveKey;
        } else if (pos.CapturedBy(m) != Figure::Empty || m.Kind() == MoveKind::Promotion) {
            k = CaptureKey + gain;
        } else if (m == killers[ply][0]) {
            k = KillerKey + 1;
        } else if (m == killers[ply][1]) {
            k = KillerKey;
        } else {
            k = own[m.From()][m.To()] + gain;
        }
        keys[i] = k;
    }
}

} // namespace Chess::Search
