// The move constructor in its three modes along move lists the input makes up: moves by square
// numbers (most of them impossible), raw five-byte strings, and picks from the legal list that take
// the game deep. Only a MoveError may come out, whatever the position has become.
#include "FuzzCheck.h"

#include "chess/BoardState.h"
#include "chess/InitialPosition.h"
#include "chess/MoveError.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

std::string SquareName(std::uint8_t square) {
    return {static_cast<char>('a' + square % 8), static_cast<char>('1' + square / 8 % 8)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Chess::BoardState;
    if (size < 1) return 0;
    const auto mode = static_cast<BoardState::ConstructType>(data[0] % 3);
    Chess::BoardStatePtr state = Chess::InitialState();
    constexpr int MaxMoves = 64; // keeps one input quick
    std::size_t i = 1;
    for (int made = 0; made < MaxMoves && i + 1 < size; ++made) {
        const std::uint8_t kind = data[i];
        std::string move;
        if (kind >= 0xC0) {
            // A legal move, so the list walks into real games.
            const auto& moves = state->InitPossibleMoves();
            const std::uint8_t pick = data[i + 1];
            i += 2;
            if (moves.empty()) continue;
            state = moves[pick % moves.size()];
            continue;
        }
        if (kind >= 0xA0 && i + 6 <= size) {
            move.assign(reinterpret_cast<const char*>(data + i + 1), 5);
            i += 6;
        } else {
            move = SquareName(kind) + ' ' + SquareName(data[i + 1]);
            i += 2;
        }
        try {
            state = std::make_shared<const BoardState>(*state, move, mode);
        } catch (const Chess::MoveError&) {
            continue;
        }
        FuzzRequire(state->lastMove == move, "the position does not record its move \"" + move + "\"");
    }
    // Whatever the walk reached, its moves can be listed.
    state->InitPossibleMoves();
    return 0;
}
