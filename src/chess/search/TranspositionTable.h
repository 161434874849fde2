#pragma once

#include "chess/search/Move.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Chess::Search {

// Search results by position hash. An entry answers only a node of the same remaining depth (the
// hash already covers the side to move, castling memory and the en passant chance), so a stored
// value is never taken for a search of another depth; entries of other depths still lend their
// best move for move ordering.
class TranspositionTable {
public:
    // Lower: the true value is at least value; Upper: at most value.
    enum class Bound : std::uint8_t { Exact = 1, Lower = 2, Upper = 3 };

    struct Hit {
        bool found = false; // an entry of this depth
        std::int32_t value = 0;
        Bound bound = Bound::Exact;
        Move move; // the best move known for the position at any depth; all zero bits when none
    };

    // Room for 2^log2Entries entries; the memory is taken on first use.
    explicit TranspositionTable(int log2Entries);

    // Entries stored before this call stop answering: every root search starts from nothing, so its
    // work and node count do not depend on earlier searches.
    void NewSearch();

    Hit Probe(std::uint64_t key, int depth) const;
    // best may be Move() (all zero bits: a1 to a1, never a real move) when the node has none.
    void Store(std::uint64_t key, int depth, std::int32_t value, Bound bound, Move best);

    std::size_t Bytes() const { return buckets.capacity() * sizeof(Bucket); }

private:
    struct Entry {
        std::uint64_t key = 0;
        std::int32_t value = 0;
        std::uint16_t move = 0;
        std::int8_t depth = 0;
        std::uint8_t meta = 0; // generation << 2 | bound; generation 0 marks an empty entry
    };
    static constexpr int BucketSize = 4;
    struct alignas(64) Bucket {
        Entry entries[BucketSize];
    };
    static constexpr std::uint8_t GenerationLimit = 63;

    void Allocate();
    const Bucket& BucketOf(std::uint64_t key) const { return buckets[key & mask]; }
    Bucket& BucketOf(std::uint64_t key) { return buckets[key & mask]; }
    bool Live(const Entry& e) const { return (e.meta >> 2) == generation; }

    std::vector<Bucket> buckets;
    std::size_t bucketCount;
    std::uint64_t mask;
    std::uint8_t generation = 1;
};

} // namespace Chess::Search
