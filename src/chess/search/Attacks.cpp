/*
 * Fills the tables from which rook and bishop attacks are read with one multiplication and one
 * shift. For each square it enumerates the blocker arrangements that matter, walks the rays for
 * the true answer, and accepts a multiplier only if arrangements with different answers never
 * share a slot. The Magic entries point into two vectors kept here, so Init has to finish before
 * the first sliding lookup.
 */
#include "chess/search/Attacks.h"

#include "chess/search/MagicMultipliers.h"

#include <mutex>
#include <vector>

namespace Chess::Search::Attacks {

namespace Detail {
std::array<Magic, 64> rookMagics{};
std::array<Magic, 64> bishopMagics{};
} // namespace Detail

namespace {

constexpr int rookDirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int bishopDirs[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};

// The first occupied square on each ray is included whatever stands there, so captures and
// defended figures both count.
Bitboard SlowAttacks(int square, Bitboard occupied, const int (&dirs)[4][2]) {
    Bitboard result = 0;
    for (const auto& d : dirs) {
        for (int f = FileOf(square) + d[0], r = RankOf(square) + d[1]; f >= 0 && f < 8 && r >= 0 && r < 8;
             f += d[0], r += d[1]) {
            result |= Bit(SquareAt(f, r));
            if (occupied & Bit(SquareAt(f, r))) break;
        }
    }
    return result;
}

// The relevant occupancy: the rays without their last square, which never changes the answer.
Bitboard RelevantMask(int square, const int (&dirs)[4][2]) {
    // A rook on a1 keeps b1 to g1 and a2 to a7: 12 squares, hence 4096 arrangements.
    Bitboard result = 0;
    for (const auto& d : dirs) {
        for (int f = FileOf(square) + d[0], r = RankOf(square) + d[1];
             f + d[0] >= 0 && f + d[0] < 8 && r + d[1] >= 0 && r + d[1] < 8; f += d[0], r += d[1])
            result |= Bit(SquareAt(f, r));
    }
    return result;
}

struct Rng {
    std::uint64_t state;
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Three ANDed draws leave about one bit in eight set; sparse multipliers fit more often.
    std::uint64_t Sparse() { return Next() & Next() & Next(); }
};

// Tries the kept multiplier first; searches with a fixed seed only if it does not fit the table.
void BuildMagics(std::array<Magic, 64>& magics, std::vector<Bitboard>& table, const int (&dirs)[4][2],
                 const std::array<std::uint64_t, 64>& known) {
    std::vector<std::size_t> offsets(64);
    std::size_t total = 0;
    for (int s = 0; s < 64; ++s) {
        offsets[s] = total;
        total += std::size_t{1} << PopCount(RelevantMask(s, dirs));
    }
    // Sized in full before any pointer into it is taken, because a later reallocation would leave
    // m.table dangling.
    table.assign(total, 0);

    std::vector<Bitboard> occupancies;
    std::vector<Bitboard> reference;
    // Records the attempt that last wrote each index, so slots need no clearing between attempts.
    // The counter runs on across squares, which keeps old stamps lower than the current one.
    std::vector<int> epoch(4096, 0);
    int attempt = 0;
    Rng rng{0x9E3779B97F4A7C15ULL};
    for (int s = 0; s < 64; ++s) {
        Magic& m = magics[s];
        m.mask = RelevantMask(s, dirs);
        m.shift = static_cast<unsigned>(64 - PopCount(m.mask));
        Bitboard* slot = table.data() + offsets[s];
        m.table = slot;

        occupancies.clear();
        reference.clear();
        Bitboard subset = 0;
        do {
            occupancies.push_back(subset);
            reference.push_back(SlowAttacks(s, subset, dirs));
            // Steps through the subsets of the mask in rising order: for mask 5 they are 0, 1, 4,
            // 5, and then 0 again ends the loop.
            subset = (subset - m.mask) & m.mask;
        } while (subset != 0);

        bool triedKnown = false;
        for (bool found = false; !found;) {
            if (!triedKnown) {
                m.magic = known[s];
                triedKnown = true;
            } else {
                do {
                    m.magic = rng.Sparse();
                } while (PopCount((m.mask * m.magic) >> 56) < 6);
            }
            ++attempt;
            found = true;
            for (std::size_t i = 0; i < occupancies.size(); ++i) {
                const std::size_t index = ((occupancies[i] & m.mask) * m.magic) >> m.shift;
                if (epoch[index] < attempt) {
                    epoch[index] = attempt;
                    // Two arrangements may share a slot when their attacks are equal; only
                    // differing answers reject the multiplier.
                    slot[index] = reference[i];
                } else if (slot[index] != reference[i]) {
                    found = false;
                    break;
                }
            }
        }
    }
}

std::vector<Bitboard> rookTable;
std::vector<Bitboard> bishopTable;
std::once_flag built;

} // namespace

void Init() {
    // Concurrent callers wait here until the build completes, and later calls skip it.
    std::call_once(built, [] {
        BuildMagics(Detail::rookMagics, rookTable, rookDirs, Detail::rookMultipliers);
        BuildMagics(Detail::bishopMagics, bishopTable, bishopDirs, Detail::bishopMultipliers);
    });
}

} // namespace Chess::Search::Attacks
