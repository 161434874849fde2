#pragma once

#include "chess/search/ListedMove.h"
#include "chess/search/PlainPosition.h"
#include "chess/search/Position.h"

#include <optional>
#include <string>
#include <vector>

namespace Chess::Search {

// The legal moves of a position in the game's list order (by from-square a1, a2, ..., a8, b1, ..., h8,
// then by the figure's candidate order), with what each does, so the caller can build the successors
// without testing the rules again.
class MoveLister {
public:
    MoveLister() = delete;

    // Fails (with the reason in error) for a position Position::FromPlain refuses.
    static std::optional<std::vector<ListedMove>> List(const PlainPosition& plain,
                                                       std::string* error = nullptr);

    // Replaces out with the moves of position; out keeps its capacity, so a reused vector does not
    // allocate again. position is changed while listing and restored before returning.
    static void List(Position& position, std::vector<ListedMove>& out);

    // What move does on position, without checking that it is legal there.
    static ListedMove Describe(Position& position, Move move);
};

} // namespace Chess::Search
