/*
 * Reads FEN text into a BoardSetup or a tested BoardState, and writes a BoardState back as FEN.
 * Parsing splits the text into fields and fills one setup in order: squares, side to move,
 * castling, en passant, since the later steps read what the earlier ones stored. The first problem
 * found ends the parse with a FenError that quotes the input. Load adds the check that needs the
 * move rules, namely that the side not to move is not in check.
 */
#include "chess/Fen.h"

#include "chess/BoardCoords.h"
#include "chess/FenError.h"
#include "chess/MoveError.h"

#include <array>
#include <charconv>
#include <memory>
#include <vector>

namespace Chess {
namespace {

// A letter's position is the figure's numeric value: the blank at 0 stands for Empty, 1 to 6 are
// White's figures and 7 to 12 Black's. Reading and writing both rely on this order matching the
// Figure enum.
constexpr std::string_view figureLetters = " PNBRQKpnbrqk";

// Makes input fit for a one-line message: at most 80 characters are kept, with "..." marking a
// cut, and bytes outside printable ASCII become '?'.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char ch : text.substr(0, 80)) quoted += (ch >= 32 && ch < 127) ? ch : '?';
    if (text.size() > 80) quoted += "...";
    return quoted + "\"";
}

// Being noreturn, it lets callers go on without a return after a failed test, as ParseEnPassant
// does before it dereferences square.
[[noreturn]] void Fail(std::string_view fen, const std::string& what) {
    throw FenError("bad FEN " + Quoted(fen) + ": " + what);
}

// Runs of blanks and tabs count as one separator. The returned views point into text, which must
// outlive them.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        // Trailing blanks leave an empty piece at the end, which is dropped here so it does not
        // count as a field.
        if (i > start) fields.push_back(text.substr(start, i - start));
    }
    return fields;
}

// Walks the field from rank 8 down to rank 1, with x as the next file to fill. For "4P3" x goes to
// 4, the pawn lands on file index 4, and x ends at 5 + 3 = 8, a full rank.
Tiles ParseBoard(std::string_view fen, std::string_view field) {
    Tiles tiles{};
    int y = 7;
    int x = 0;
    std::array<int, FigureCount> counts{};
    for (char ch : field) {
        const std::string rankName = std::to_string(y + 1);
        if (ch == '/') {
            if (x != 8)
                Fail(fen, "board field: rank " + rankName + " has " + std::to_string(x) + " files, not 8");
            // Testing right after the decrement keeps y within 0..7 for the writes to tiles below.
            if (--y < 0) Fail(fen, "board field: more than 8 ranks");
            x = 0;
        } else if (ch >= '1' && ch <= '8') {
            x += ch - '0';
            if (x > 8) Fail(fen, "board field: rank " + rankName + " has more than 8 files");
        } else if (const auto pos = figureLetters.find(ch); ch != ' ' && pos != std::string_view::npos) {
            // Must come before the write, because x is 8 once a rank is full and would index past
            // it.
            if (x >= 8) Fail(fen, "board field: rank " + rankName + " has more than 8 files");
            const auto figure = static_cast<Figure>(pos);
            if ((figure == Figure::PawnWhite || figure == Figure::PawnBlack) && (y == 0 || y == 7))
                Fail(fen, "board field: a pawn on " + BoardCoords::NameOf({x, y}));
            tiles[y][x++] = figure;
            ++counts[ToInt(figure)];
        } else {
            Fail(fen, std::string("board field: unexpected character ") + Quoted(std::string_view(&ch, 1)) +
                          " in rank " + rankName);
        }
    }
    // y counts down from 7, so a field that stops at y = 2 has given 8 - 2 = 6 ranks.
    if (y != 0) Fail(fen, "board field: " + std::to_string(8 - y) + " ranks, not 8");
    if (x != 8) Fail(fen, "board field: rank 1 has " + std::to_string(x) + " files, not 8");
    if (counts[ToInt(Figure::KingWhite)] != 1)
        Fail(fen, "board field: White needs exactly one king, not " +
                      std::to_string(counts[ToInt(Figure::KingWhite)]));
    if (counts[ToInt(Figure::KingBlack)] != 1)
        Fail(fen, "board field: Black needs exactly one king, not " +
                      std::to_string(counts[ToInt(Figure::KingBlack)]));
    return tiles;
}

void ParseCastling(std::string_view fen, std::string_view field, BoardSetup& setup) {
    bool K = false, Q = false, k = false, q = false;
    if (field != "-") {
        for (char ch : field) {
            // A null pointer means an unknown letter, and a flag already true means a repeated
            // one; both are refused. An extra '-' among letters fails as unknown.
            bool* flag = ch == 'K' ? &K : ch == 'Q' ? &Q : ch == 'k' ? &k : ch == 'q' ? &q : nullptr;
            if (!flag || *flag)
                Fail(fen, "castling field: expected - or each of KQkq at most once, got " + Quoted(field));
            *flag = true;
        }
    }
    // FEN lists rights that remain while the setup stores what has moved, so a missing letter is
    // recorded as a moved rook.
    setup.whiteRookRightHasMoved = !K;
    setup.whiteRookLeftHasMoved = !Q;
    setup.blackRookRightHasMoved = !k;
    setup.blackRookLeftHasMoved = !q;
    // Castling memory means nothing for a king that has left its home square.
    setup.whiteKingHasMoved = (!K && !Q) || setup.tiles[0][4] != Figure::KingWhite;
    setup.blackKingHasMoved = (!k && !q) || setup.tiles[7][4] != Figure::KingBlack;
}

// Turns the passed-over square into the double step that caused it, since a position remembers its
// last move and not a target square. With Black to move, "e3" has passedRank 2 and dir 1, so from
// is e2, to is e4 and lastMove becomes "e2 e4". Needs tiles and whiteTurnNext already set.
void ParseEnPassant(std::string_view fen, std::string_view field, BoardSetup& setup) {
    if (field == "-") return;
    const auto square = BoardCoords::ParseName(field);
    if (!square) Fail(fen, "en passant field: expected - or a square name, got " + Quoted(field));
    // The square the pawn passed over: rank 6 after Black's double step, rank 3 after White's.
    const bool whiteMoved = !setup.whiteTurnNext;
    const int passedRank = whiteMoved ? 2 : 5;
    const int dir = whiteMoved ? 1 : -1;
    const std::string name(field);
    if (square->y != passedRank)
        Fail(fen, "en passant field: " + name + " is not on rank " + std::to_string(passedRank + 1) + " (" +
                      (whiteMoved ? "Black" : "White") + " to move)");
    const Vec2i from{square->x, square->y - dir};
    const Vec2i to{square->x, square->y + dir};
    const Figure pawn = whiteMoved ? Figure::PawnWhite : Figure::PawnBlack;
    if (setup.tiles[to.y][to.x] != pawn)
        Fail(fen, "en passant field: no " + std::string(whiteMoved ? "white" : "black") + " pawn on " +
                      BoardCoords::NameOf(to) + " that just stepped over " + name);
    if (setup.tiles[square->y][square->x] != Figure::Empty || setup.tiles[from.y][from.x] != Figure::Empty)
        Fail(fen, "en passant field: " + name + " and " + BoardCoords::NameOf(from) +
                      " must be empty after a double step");
    setup.lastMove = BoardCoords::MoveString(from, to);
}

// Validates a counter and discards its value. Comparing end with the field's end rejects trailing
// text such as "12x", and a number too large for int comes back as an error.
void CheckCounter(std::string_view fen, std::string_view field, const char* name, int least) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size() || value < least)
        Fail(fen, std::string(name) + " field: expected a whole number of at least " + std::to_string(least) +
                      ", got " + Quoted(field));
}

} // namespace

BoardSetup Fen::Parse(std::string_view fen) {
    const auto fields = SplitFields(fen);
    if (fields.size() != 4 && fields.size() != 6)
        Fail(fen,
             "expected 4 or 6 fields (board, side to move, castling, en passant[, halfmove clock, fullmove "
             "number]), got " +
                 std::to_string(fields.size()));
    BoardSetup setup;
    setup.tiles = ParseBoard(fen, fields[0]);
    if (fields[1] != "w" && fields[1] != "b")
        Fail(fen, "side to move field: expected w or b, got " + Quoted(fields[1]));
    setup.whiteTurnNext = fields[1] == "w";
    ParseCastling(fen, fields[2], setup);
    ParseEnPassant(fen, fields[3], setup);
    if (fields.size() == 6) {
        CheckCounter(fen, fields[4], "halfmove clock", 0);
        CheckCounter(fen, fields[5], "fullmove number", 1);
    }
    return setup;
}

// The mode tests check and legality but leaves the successor list to be computed on demand.
BoardStatePtr Fen::Load(std::string_view fen) {
    auto state =
        std::make_shared<const BoardState>(Parse(fen), BoardState::ConstructType::IgnorePossibleMoves);
    if (!state->IsLegal)
        Fail(fen, std::string("board and side to move fields: ") +
                      (state->whiteTurnNext ? "Black" : "White") + " is not to move but is in check");
    return state;
}

// Writes ranks from 8 down to 1, then turn, castling, en passant and counters.
std::string Fen::Write(const BoardState& state) {
    std::string out;
    for (int y = 7; y >= 0; --y) {
        int empty = 0;
        for (int x = 0; x < 8; ++x) {
            const int v = ToInt(state.At(x, y));
            if (v == 0) {
                ++empty;
                continue;
            }
            // A pending run of empty squares must be written before the figure that ends it; the
            // same flush after the loop covers a run reaching the h-file.
            if (empty) out += static_cast<char>('0' + empty);
            empty = 0;
            out += (v > 0 && v < FigureCount) ? figureLetters[v] : '?';
        }
        if (empty) out += static_cast<char>('0' + empty);
        if (y) out += '/';
    }
    out += state.whiteTurnNext ? " w " : " b ";

    std::string castling;
    const bool whiteHome = !state.whiteKingHasMoved && state.At(4, 0) == Figure::KingWhite;
    const bool blackHome = !state.blackKingHasMoved && state.At(4, 7) == Figure::KingBlack;
    // The rook's square is tested as well as its flag, because the flag is set by castling and
    // stays false when the rook merely moves away or is captured.
    if (whiteHome && !state.whiteRookRightHasMoved && state.At(7, 0) == Figure::CastleWhite) castling += 'K';
    if (whiteHome && !state.whiteRookLeftHasMoved && state.At(0, 0) == Figure::CastleWhite) castling += 'Q';
    if (blackHome && !state.blackRookRightHasMoved && state.At(7, 7) == Figure::CastleBlack) castling += 'k';
    if (blackHome && !state.blackRookLeftHasMoved && state.At(0, 7) == Figure::CastleBlack) castling += 'q';
    out += castling.empty() ? "-" : castling;

    std::string enPassant = "-";
    if (state.lastMove) {
        const auto from = BoardCoords::ParseName(*state.lastMovedFrom);
        const auto to = BoardCoords::ParseName(*state.lastMovedTo);
        // A two-rank move along one file by a pawn is a double step, and the average of the ranks
        // is the square passed over: e2 to e4 gives (1 + 3) / 2 = 2, so e3. It is written whether
        // or not an enemy pawn could capture there.
        if (from && to && from->x == to->x && std::abs(from->y - to->y) == 2) {
            const Figure moved = state.At(*to);
            if (moved == Figure::PawnWhite || moved == Figure::PawnBlack)
                enPassant = BoardCoords::NameOf({to->x, (from->y + to->y) / 2});
        }
    }
    // BoardState keeps no move counters, so these are constants, and counters given to Parse do
    // not survive a round trip.
    out += ' ' + enPassant + " 0 1";
    return out;
}

} // namespace Chess
