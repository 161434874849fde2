#pragma once

#include <cstdint>

namespace Chess::Search {

enum class MoveKind : std::uint8_t {
    Normal = 0,     // a step or a capture
    DoublePush = 1, // a pawn's two-square step
    EnPassant = 2,
    Castling = 3,  // the king's two-file move; the rook comes along
    Promotion = 4, // always to a queen
};

// A move in 16 bits: from-square, to-square and its kind.
class Move {
public:
    constexpr Move() = default;
    constexpr Move(int from, int to, MoveKind kind)
        : bits(static_cast<std::uint16_t>(from | (to << 6) | (static_cast<int>(kind) << 12))) {}

    constexpr int From() const { return bits & 63; }
    constexpr int To() const { return (bits >> 6) & 63; }
    constexpr MoveKind Kind() const { return static_cast<MoveKind>(bits >> 12); }
    constexpr std::uint16_t Bits() const { return bits; }
    static constexpr Move FromBits(std::uint16_t b) {
        Move m;
        m.bits = b;
        return m;
    }

    friend constexpr bool operator==(Move, Move) = default;

private:
    std::uint16_t bits = 0;
};

} // namespace Chess::Search
