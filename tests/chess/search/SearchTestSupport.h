#pragma once

#include "chess/BoardCoords.h"
#include "chess/BoardState.h"
#include "chess/FastBoardBridge.h"
#include "chess/Fen.h"
#include "chess/search/MoveLister.h"
#include "chess/search/PlainPosition.h"
#include "chess/search/Position.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Chess::Search::Testing {

// A position reached in play, as the game hands it to the fast board.
inline PlainPosition PlainFromState(const BoardState& s) {
    const std::optional<PlainPosition> plain = ToPlainPosition(s);
    EXPECT_TRUE(plain.has_value()) << Fen::Write(s);
    return plain.value_or(PlainPosition{});
}

inline PlainPosition PlainFromFen(std::string_view fen) {
    return PlainPositionOf(Fen::Parse(fen));
}

// If the board is refused, the failure is recorded with the reason and the caller gets a default
// Position, which is the starting position.
inline Position PositionFromFen(std::string_view fen) {
    std::string error;
    std::optional<Position> p = Position::FromPlain(PlainFromFen(fen), &error);
    EXPECT_TRUE(p.has_value()) << fen << ": " << error;
    return p ? *p : Position();
}

inline std::string MoveText(Vec2i from, Vec2i to) {
    return BoardCoords::NameOf(from) + " " + BoardCoords::NameOf(to);
}

inline std::string MoveText(Move m) {
    return MoveText({FileOf(m.From()), RankOf(m.From())}, {FileOf(m.To()), RankOf(m.To())});
}

inline std::vector<std::string> MoveTexts(const std::vector<ListedMove>& moves) {
    std::vector<std::string> texts;
    for (const ListedMove& m : moves) texts.push_back(MoveText(m.from, m.to));
    return texts;
}

// The listed moves of a FEN position as move strings, optionally only those leaving one square.
inline std::vector<std::string> ListedTexts(std::string_view fen, std::string_view onlyFrom = {}) {
    std::string error;
    const auto listed = MoveLister::List(PlainFromFen(fen), &error);
    EXPECT_TRUE(listed.has_value()) << fen << ": " << error;
    std::vector<std::string> texts;
    if (!listed) return texts;
    // The first two characters of a move text name the square it leaves, so onlyFrom has to be
    // exactly two characters, such as "e5", to match.
    for (const std::string& t : MoveTexts(*listed))
        if (onlyFrom.empty() || t.compare(0, 2, onlyFrom) == 0) texts.push_back(t);
    return texts;
}

// Plays moves given as strings on position; each must be legal there.
inline void Play(Position& position, std::initializer_list<std::string_view> moves) {
    // The list is generated anew for each move, and the loop leaves it as soon as one is made
    // because it no longer fits the position. The undo data is dropped, so these moves cannot be
    // taken back. A text that is not legal ends the whole sequence.
    for (std::string_view text : moves) {
        MoveList list;
        position.GenerateLegal(list);
        bool found = false;
        for (Move m : list) {
            if (MoveText(m) == text) {
                UndoInfo undo;
                position.Make(m, undo);
                found = true;
                break;
            }
        }
        ASSERT_TRUE(found) << "not legal: " << text;
    }
}

inline std::vector<std::string> ListedTexts(Position& position) {
    std::vector<ListedMove> listed;
    MoveLister::List(position, listed);
    return MoveTexts(listed);
}

} // namespace Chess::Search::Testing
