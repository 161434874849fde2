/*
 * Keeps search results in buckets of four entries, chosen by the low bits of the key. Store
 * allocates the buckets on first use, and until then Probe reports a miss. NewSearch retires old
 * entries by moving the generation on, so they stop matching in Probe and become free slots for
 * Store.
 */
#include "chess/search/TranspositionTable.h"

#include <algorithm>

namespace Chess::Search {

// The power-of-two bucket count lets a mask replace a modulo: 16 gives 2^14 buckets of 4. Values
// below 2 still give one bucket.
TranspositionTable::TranspositionTable(int log2Entries)
    : bucketCount(std::size_t{1} << std::max(0, log2Entries - 2)), mask(bucketCount - 1) {}

void TranspositionTable::Allocate() {
    if (buckets.empty()) buckets.assign(bucketCount, Bucket{});
}

void TranspositionTable::NewSearch() {
    if (generation == GenerationLimit) {
        // The generation field is about to wrap: forget everything rather than let old entries
        // pass for new ones.
        std::fill(buckets.begin(), buckets.end(), Bucket{});
        // Restarts at 1 because cleared entries carry generation 0 and must not look live.
        generation = 1;
    } else {
        ++generation;
    }
}

TranspositionTable::Hit TranspositionTable::Probe(std::uint64_t key, int depth) const {
    Hit hit;
    if (buckets.empty()) return hit;
    int hintDepth = -1;
    for (const Entry& e : BucketOf(key).entries) {
        if (e.key != key || !Live(e)) continue;
        if (e.depth == depth) {
            hit.found = true;
            hit.value = e.value;
            hit.bound = static_cast<Bound>(e.meta & 3);
            if (e.move != 0) {
                hit.move = Move::FromBits(e.move);
                // Exceeds any int8_t depth, so a deeper entry later in the bucket cannot replace
                // this move.
                hintDepth = 1000;
            }
        } else if (e.move != 0 && e.depth > hintDepth) {
            hit.move = Move::FromBits(e.move);
            hintDepth = e.depth;
        }
    }
    return hit;
}

void TranspositionTable::Store(std::uint64_t key, int depth, std::int32_t value, Bound bound, Move best) {
    Allocate();
    Bucket& bucket = BucketOf(key);
    Entry* victim = nullptr;
    for (Entry& e : bucket.entries) {
        if (Live(e) && e.key == key && e.depth == depth) {
            victim = &e;
            break;
        }
        // Prefer a free or stale slot, then the shallowest entry: deep results cost the most to redo.
        if (!victim || (Live(*victim) && (!Live(e) || e.depth < victim->depth))) victim = &e;
    }
    // Must be read before the key is overwritten; a result without a best move then keeps the
    // position's earlier one.
    const std::uint16_t keepMove = (victim->key == key && Live(*victim)) ? victim->move : 0;
    victim->key = key;
    victim->value = value;
    victim->move = best.Bits() != 0 ? best.Bits() : keepMove;
    victim->depth = static_cast<std::int8_t>(depth);
    // At most 63 << 2 | 3 = 255, which just fits the byte.
    victim->meta = static_cast<std::uint8_t>(generation << 2 | static_cast<std::uint8_t>(bound));
}

} // namespace Chess::Search
