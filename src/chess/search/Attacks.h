#pragma once

#include "chess/search/Bitboard.h"

#include <array>

namespace Chess::Search {

// Attack tables. The leaper tables are built at compile time; the sliding tables (magic bitboards)
// are built by Attacks::Init, which every Position constructor calls, so no lookup can run first.
namespace Attacks {

struct Magic {
    Bitboard mask = 0;
    Bitboard magic = 0;
    const Bitboard* table = nullptr;
    unsigned shift = 0;
};

namespace Detail {
extern std::array<Magic, 64> rookMagics;
extern std::array<Magic, 64> bishopMagics;

constexpr Bitboard Step(int square, int df, int dr) {
    const int f = FileOf(square) + df;
    const int r = RankOf(square) + dr;
    return (f >= 0 && f < 8 && r >= 0 && r < 8) ? Bit(SquareAt(f, r)) : 0;
}

constexpr std::array<Bitboard, 64> LeaperTable(const int (&deltas)[8][2]) {
    std::array<Bitboard, 64> t{};
    for (int s = 0; s < 64; ++s)
        for (const auto& d : deltas) t[s] |= Step(s, d[0], d[1]);
    return t;
}

constexpr int knightDeltas[8][2] = {{2, 1}, {-2, 1}, {2, -1}, {-2, -1}, {1, 2}, {-1, 2}, {1, -2}, {-1, -2}};
constexpr int kingDeltas[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

constexpr std::array<std::array<Bitboard, 64>, 2> PawnTable() {
    std::array<std::array<Bitboard, 64>, 2> t{};
    for (int s = 0; s < 64; ++s) {
        t[0][s] = Step(s, 1, 1) | Step(s, -1, 1);
        t[1][s] = Step(s, 1, -1) | Step(s, -1, -1);
    }
    return t;
}

// Squares strictly between two squares on a common line, and the whole line through both.
struct LineTables {
    std::array<std::array<Bitboard, 64>, 64> between{};
    std::array<std::array<Bitboard, 64>, 64> line{};
};

constexpr LineTables BuildLineTables() {
    LineTables t{};
    constexpr int dirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    for (int a = 0; a < 64; ++a) {
        for (const auto& d : dirs) {
            Bitboard ray = 0;
            Bitboard back = 0;
            for (int f = FileOf(a) - d[0], r = RankOf(a) - d[1]; f >= 0 && f < 8 && r >= 0 && r < 8;
                 f -= d[0], r -= d[1])
                back |= Bit(SquareAt(f, r));
            for (int f = FileOf(a) + d[0], r = RankOf(a) + d[1]; f >= 0 && f < 8 && r >= 0 && r < 8;
                 f += d[0], r += d[1]) {
                const int b = SquareAt(f, r);
                t.between[a][b] = ray;
                ray |= Bit(b);
            }
            for (int f = FileOf(a) + d[0], r = RankOf(a) + d[1]; f >= 0 && f < 8 && r >= 0 && r < 8;
                 f += d[0], r += d[1])
                t.line[a][SquareAt(f, r)] = ray | back | Bit(a);
        }
    }
    return t;
}

inline constexpr std::array<Bitboard, 64> knight = LeaperTable(knightDeltas);
inline constexpr std::array<Bitboard, 64> king = LeaperTable(kingDeltas);
inline constexpr std::array<std::array<Bitboard, 64>, 2> pawn = PawnTable();
inline constexpr LineTables lines = BuildLineTables();
} // namespace Detail

// Builds the sliding tables once; safe to call from any thread, any number of times.
void Init();

inline Bitboard Knight(int square) {
    return Detail::knight[square];
}
inline Bitboard King(int square) {
    return Detail::king[square];
}
// The squares a pawn of the colour (0 white, 1 black) on square attacks.
inline Bitboard Pawn(int colour, int square) {
    return Detail::pawn[colour][square];
}
inline Bitboard Between(int a, int b) {
    return Detail::lines.between[a][b];
}
inline Bitboard Line(int a, int b) {
    return Detail::lines.line[a][b];
}

inline Bitboard Rook(int square, Bitboard occupied) {
    const Magic& m = Detail::rookMagics[square];
    return m.table[((occupied & m.mask) * m.magic) >> m.shift];
}

inline Bitboard Bishop(int square, Bitboard occupied) {
    const Magic& m = Detail::bishopMagics[square];
    return m.table[((occupied & m.mask) * m.magic) >> m.shift];
}

inline Bitboard Queen(int square, Bitboard occupied) {
    return Rook(square, occupied) | Bishop(square, occupied);
}

} // namespace Attacks

} // namespace Chess::Search
