/*
 * Writes one game as PGN text and reads back text holding several. Writing replays the moves from
 * the start position, then emits tags, a blank line and wrapped SAN movetext ending in the result.
 * Reading works in two layers: Reader cuts the text into tags and tokens one game at a time, and
 * Pgn::Read plays those tokens through San::Resolve, so each stored move has been found playable.
 * Failures while reading surface as PgnError carrying the game's number.
 */
#include "chess/notation/Pgn.h"

#include "chess/Fen.h"
#include "chess/InitialPosition.h"
#include "chess/MoveError.h"
#include "chess/notation/MoveList.h"
#include "chess/notation/San.h"

#include <algorithm>
#include <cctype>

namespace Chess {
namespace {

// Counts the characters of a line without its newline.
constexpr std::size_t LineWidth = 79;

// Puts a backslash before quotes and backslashes; ReadTag removes it again.
std::string Quoted(std::string_view value) {
    std::string out = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

bool IsResult(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// Appends words to lines no longer than LineWidth.
class Wrapper {
public:
    void Add(std::string_view word) {
        // The 1 is the joining space. A word longer than the limit is not split but gets a line to
        // itself.
        if (!line.empty() && line.size() + 1 + word.size() > LineWidth) Flush();
        if (!line.empty()) line += ' ';
        line += word;
    }
    std::string Finish() {
        Flush();
        return text;
    }

private:
    void Flush() {
        // The test keeps a Finish with nothing pending from adding a blank line.
        if (!line.empty()) text += line + '\n';
        line.clear();
    }
    std::string text, line;
};

// Splits one game's text into tags and movetext tokens; returns where the next game starts.
class Reader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit Reader(std::string_view text) : text(text) {}

    bool AtEnd() {
        SkipSpace();
        return pos >= text.size();
    }

    // The next game's tags and its movetext tokens (move numbers, annotations, comments and
    // variations dropped; the result token kept last when present).
    std::vector<std::pair<std::string, std::string>> tags;
    std::vector<std::string> tokens;

    // Replaces tags and tokens, so the caller has to take them before the next call. The position
    // in the text carries over from game to game.
    void NextGame(int number) {
        tags.clear();
        tokens.clear();
        SkipSpace();
        while (pos < text.size() && text[pos] == '[') ReadTag(number), SkipSpace();
        int depth = 0; // inside variations
        while (pos < text.size()) {
            const char c = text[pos];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++pos;
            } else if (c == '{') {
                const auto end = text.find('}', pos);
                if (end == std::string_view::npos) Fail(number, "a comment is not closed");
                pos = end + 1;
            } else if (c == ';') {
                SkipLine();
            } else if (c == '(') {
                ++depth, ++pos;
            } else if (c == ')') {
                if (depth == 0) Fail(number, "a ')' closes no variation");
                --depth, ++pos;
            } else if (c == '[' && depth == 0) {
                break; // a game without a result token ends where the next one's tags begin
            } else {
                const std::string token = Token();
                // Variations are still cut into tokens so that their brackets balance, but nothing
                // in them is kept, and a result inside one does not end the game. Tokens starting
                // with '$' are annotations.
                if (depth > 0 || token.empty() || token[0] == '$') continue;
                if (IsResult(token)) {
                    tokens.push_back(token);
                    break;
                }
                // "12." and "12..." are move numbers; "12.e4" carries its move after the dots.
                std::size_t skip = 0;
                while (skip < token.size() && std::isdigit(static_cast<unsigned char>(token[skip]))) ++skip;
                // The dot is required: "0-0" also begins with a digit and must pass through whole.
                // For "12.e4" skip goes from 2 to 3 and "e4" is kept.
                if (skip > 0 && skip < token.size() && token[skip] == '.') {
                    while (skip < token.size() && token[skip] == '.') ++skip;
                    if (skip < token.size()) tokens.push_back(token.substr(skip));
                    continue;
                }
                tokens.push_back(token);
            }
        }
        if (depth > 0) Fail(number, "a variation is not closed");
    }

    // Public so that Pgn::Read can report a bad FEN tag in the same form.
    [[noreturn]] static void Fail(int number, const std::string& why) {
        throw PgnError("game " + std::to_string(number) + ": " + why);
    }

private:
    void SkipSpace() {
        while (pos < text.size()) {
            if (std::isspace(static_cast<unsigned char>(text[pos])))
                ++pos;
            else if (text[pos] == '%' && (pos == 0 || text[pos - 1] == '\n'))
                SkipLine(); // an escape line
            else
                break;
        }
    }
    void SkipLine() {
        const auto end = text.find('\n', pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
    }
    std::string Token() {
        const std::size_t start = pos;
        // Stopping at brackets and ';' separates a move from a comment written against it:
        // "e4{good}" gives "e4".
        while (pos < text.size() && !std::isspace(static_cast<unsigned char>(text[pos])) &&
               std::string_view("{}();[").find(text[pos]) == std::string_view::npos)
            ++pos;
        // Guarantees progress: without it a lone '}' would give an empty token forever and
        // NextGame would never finish.
        if (pos == start) ++pos; // a stray character on its own
        return std::string(text.substr(start, pos - start));
    }
    void ReadTag(int number) {
        const auto end = text.find(']', pos);
        if (end == std::string_view::npos) Fail(number, "a tag is not closed");
        std::string_view inside = text.substr(pos + 1, end - pos - 1);
        pos = end + 1;
        const auto space = inside.find(' ');
        const auto open = inside.find('"');
        // The space test comes first, so back() is never called on an empty tag. The last test
        // rejects a value with a single quote mark, which would otherwise count as both the
        // opening and the closing one.
        if (space == std::string_view::npos || open == std::string_view::npos || inside.back() != '"' ||
            open == inside.size() - 1)
            Fail(number, "cannot read the tag [" + std::string(inside) + "]");
        std::string value;
        for (std::size_t i = open + 1; i + 1 < inside.size(); ++i) {
            // The bound stops a backslash just before the closing quote from taking that quote
            // into the value.
            if (inside[i] == '\\' && i + 2 < inside.size()) ++i;
            value += inside[i];
        }
        tags.emplace_back(std::string(inside.substr(0, space)), value);
    }

    std::string_view text;
    std::size_t pos = 0;
};

std::string Describe(int number, const Pgn::Game& game) {
    const auto white = game.Tag("White"), black = game.Tag("Black");
    std::string name = "game " + std::to_string(number);
    // The players are named only when both tags are present.
    if (white && black) name += " (" + *white + " - " + *black + ")";
    return name;
}

} // namespace

// The first tag of that name wins when it is repeated.
std::optional<std::string> Pgn::Game::Tag(std::string_view name) const {
    for (const auto& [key, value] : tags)
        if (key == name) return value;
    return std::nullopt;
}

// Only a position without moves is decided: stalemate when the side to move is not in check,
// otherwise a loss for that side.
std::string Pgn::ResultOf(const BoardState& final) {
    if (!final.InitPossibleMoves().empty()) return "*";
    if (!final.isCheck) return "1/2-1/2";
    return final.whiteTurnNext ? "0-1" : "1-0";
}

std::string Pgn::Write(const Header& header, const BoardStatePtr& start,
                       const std::vector<std::string>& moves) {
    // Play the moves first: a bad one must not leave half a game written.
    std::vector<BoardStatePtr> line{start};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // Moves are compared as text with each successor's lastMove, the same form that Read
        // stores in Game::moves. The line therefore consists of true successors, as
        // MoveList::Words demands.
        const auto& successors = line.back()->InitPossibleMoves();
        const auto next = std::find_if(successors.begin(), successors.end(),
                                       [&](const BoardStatePtr& s) { return *s->lastMove == moves[i]; });
        if (next == successors.end())
            throw MoveError("move " + std::to_string(i + 1) + " \"" + moves[i] + "\" cannot be played");
        line.push_back(*next);
    }
    const std::string result = ResultOf(*line.back());
    const std::string fen = Fen::Write(*start);
    // Compares the FEN text, not the pointers, so a separately loaded initial position counts as
    // well.
    const bool fromInitial = fen == Fen::Write(*InitialState());

    std::string out;
    const auto tag = [&](std::string_view name, std::string_view value) {
        out.append("[").append(name).append(" ").append(Quoted(value)).append("]\n");
    };
    tag("Event", header.event);
    tag("Site", header.site);
    tag("Date", header.date);
    tag("Round", header.round);
    tag("White", header.white);
    tag("Black", header.black);
    tag("Result", result);
    // Read starts from the initial position unless it finds a FEN tag, so any other start has to
    // be written out.
    if (!fromInitial) {
        tag("SetUp", "1");
        tag("FEN", fen);
    }
    out += '\n';

    Wrapper movetext;
    for (const std::string& word : MoveList::Words(line)) movetext.Add(word);
    // The same string as in the Result tag, wrapped like any other word.
    movetext.Add(result);
    return out + movetext.Finish();
}

std::vector<Pgn::Game> Pgn::Read(std::string_view text) {
    std::vector<Game> games;
    Reader reader(text);
    while (!reader.AtEnd()) {
        // Counts the games kept so far, so a stretch skipped as empty below does not use up a
        // number.
        const int number = static_cast<int>(games.size()) + 1;
        reader.NextGame(number);
        Game game;
        game.tags = reader.tags;
        // A start of its own: positions reached from the shared initial one would stay alive through
        // its successor lists for the whole run, every game of the file with them.
        BoardStatePtr state = Fen::Load(Fen::initial);
        if (const auto fen = game.Tag("FEN")) {
            // Rethrown as a PgnError so that the message names the game; game.fen is set only once
            // the position has loaded.
            try {
                state = Fen::Load(*fen);
            } catch (const std::invalid_argument& e) {
                Reader::Fail(number, std::string("bad FEN tag: ") + e.what());
            }
            game.fen = *fen;
        }
        for (std::size_t i = 0; i < reader.tokens.size(); ++i) {
            const std::string& token = reader.tokens[i];
            if (IsResult(token)) {
                game.result = token;
                break;
            }
            try {
                // The number in the error counts single moves, not pairs: after "1. e4 e5" a bad
                // token is reported as move 3.
                state = San::Resolve(*state, token);
            } catch (const MoveError& e) {
                throw PgnError(Describe(number, game) + ", move " + std::to_string(game.moves.size() + 1) +
                               ": " + e.what());
            }
            game.moves.push_back(*state->lastMove);
        }
        // A result in the movetext takes precedence over the Result tag; with neither, the game
        // counts as unfinished.
        if (game.result.empty()) game.result = game.Tag("Result").value_or("*");
        // Drops stretches holding nothing but comments, such as a remark after the last game. A
        // lone "*" is still a game, because it leaves a token.
        if (game.moves.empty() && game.tags.empty() && game.result == "*" && reader.tokens.empty()) continue;
        games.push_back(std::move(game));
    }
    return games;
}

} // namespace Chess
