#pragma once

#include "chess/BoardState.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Chess {

// A game file that cannot be read: the message names the game (by number and players) and the move.
class PgnError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Portable game notation, the format every chess program reads and writes.
class Pgn {
public:
    Pgn() = delete;

    // The seven-tag roster but Result, which comes from the final position.
    struct Header {
        std::string event = "chess3d";
        std::string site = "?";
        std::string date = "????.??.??";
        std::string round = "-";
        std::string white = "?";
        std::string black = "?";
    };

    struct Game {
        std::vector<std::pair<std::string, std::string>> tags; // in file order
        std::optional<std::string> fen;                        // the start when not the initial position
        std::vector<std::string> moves;                        // in the game's notation, "e2 e4"
        std::string result;                                    // "1-0", "0-1", "1/2-1/2" or "*"
        std::optional<std::string> Tag(std::string_view name) const;
    };

    // "1-0" after White mates, "0-1" after Black mates, "1/2-1/2" when the side to move has no move
    // and is not in check (stalemate, bare kings), else "*".
    static std::string ResultOf(const BoardState& final);

    // The game from start through moves (game notation), movetext in SAN wrapped below 80 columns.
    // A start other than the initial position is written with SetUp and FEN tags. Throws MoveError
    // naming a move that cannot be played.
    static std::string Write(const Header& header, const BoardStatePtr& start,
                             const std::vector<std::string>& moves);

    // Every game of the text, each move resolved through the rules; comments ({...} and ;...),
    // variations and numeric annotations are skipped. PgnError when a game cannot be read.
    static std::vector<Game> Read(std::string_view text);
};

} // namespace Chess
