#pragma once

#include <bit>
#include <cstdint>

namespace Chess::Search {

// One bit per square; squares are numbered 8 * rank + file, so a1 = 0, h1 = 7, a8 = 56, h8 = 63.
using Bitboard = std::uint64_t;

constexpr int NoSquare = 64;

constexpr int FileOf(int square) {
    return square & 7;
}
constexpr int RankOf(int square) {
    return square >> 3;
}
constexpr int SquareAt(int file, int rank) {
    return rank * 8 + file;
}
constexpr Bitboard Bit(int square) {
    return Bitboard{1} << square;
}

constexpr Bitboard FileA = 0x0101010101010101ULL;
constexpr Bitboard FileH = FileA << 7;
constexpr Bitboard Rank1 = 0xFFULL;
constexpr Bitboard Rank3 = Rank1 << 16;
constexpr Bitboard Rank6 = Rank1 << 40;
constexpr Bitboard Rank8 = Rank1 << 56;

constexpr int PopCount(Bitboard b) {
#if defined(__POPCNT__) || !(defined(__x86_64__) || defined(__i386__))
    return std::popcount(b);
#else
    // Without the instruction the compiler calls out to a library routine; this stays inline.
    b = b - ((b >> 1) & 0x5555555555555555ULL);
    b = (b & 0x3333333333333333ULL) + ((b >> 2) & 0x3333333333333333ULL);
    b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((b * 0x0101010101010101ULL) >> 56);
#endif
}

constexpr int Lsb(Bitboard b) {
    return std::countr_zero(b);
}

constexpr int PopLsb(Bitboard& b) {
    const int square = Lsb(b);
    b &= b - 1;
    return square;
}

constexpr bool MoreThanOne(Bitboard b) {
    return (b & (b - 1)) != 0;
}

} // namespace Chess::Search
