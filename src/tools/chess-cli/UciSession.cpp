/*
 * Answers UCI commands read line by line, keeping the current position, the level and a bot
 * between them. Run hands each line to Handle, which splits it into words and calls the method for
 * the first one. "position" and "ucinewgame" replace the position, "setoption" changes the level
 * and drops the bot, and "go" creates a bot if there is none and lets it choose from the current
 * position. The constructor sets up a start position, so "go" works even before any "position"
 * command.
 */
#include "UciSession.h"

#include "UciMove.h"

#include "chess/Fen.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace ChessCli {
namespace {

// Splits at any run of whitespace, so repeated blanks and the carriage return of a CRLF line
// ending disappear.
std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Puts back together what Words split, with single spaces; a FEN arrives as several words and
// Fen::Load takes one string. An empty range gives an empty string.
std::string Join(std::vector<std::string>::const_iterator begin,
                 std::vector<std::string>::const_iterator end) {
    std::string text;
    for (auto it = begin; it != end; ++it) text += (text.empty() ? "" : " ") + *it;
    return text;
}

// Mate scores sit at the ends of the int range; a GUI wants centipawns it can draw.
constexpr std::int64_t ScoreLimit = 100000;

} // namespace

namespace {

// Each game and each "position startpos" gets a start of its own: what is reached from the shared
// initial position stays alive through its successor lists, so a long session of games would keep
// every position it ever saw.
Chess::BoardStatePtr NewStart() {
    return Chess::Fen::Load(Chess::Fen::initial);
}

} // namespace

UciSession::UciSession(std::ostream& out) : out(out), position(NewStart()) {}

void UciSession::Run(std::istream& in) {
    for (std::string line; std::getline(in, line);)
        if (!Handle(line)) return;
}

bool UciSession::Handle(std::string_view line) {
    const std::vector<std::string> words = Words(line);
    // A blank line is ignored without an answer.
    if (words.empty()) return true;
    const std::string& command = words.front();
    if (command == "quit") return false;
    if (command == "uci")
        Identify();
    else if (command == "isready")
        Say("readyok");
    else if (command == "setoption")
        SetOption(words);
    else if (command == "ucinewgame")
        position = NewStart();
    else if (command == "position")
        Position(words);
    else if (command == "go")
        Go();
    else if (command == "stop" || command == "ponderhit" || command == "debug" || command == "register")
        ; // the search never outlives "go", so there is nothing to stop or switch
    else
        Say("info string unknown command " + command.substr(0, 40));
    out.flush();
    return true;
}

void UciSession::Identify() {
    Say("id name chess3d");
    Say("id author the chess3d developers");
    Say("option name Level type spin default 8 min 1 max 8");
    Say("uciok");
}

void UciSession::SetOption(const std::vector<std::string>& words) {
    // setoption name Level value N
    const auto name = std::find(words.begin(), words.end(), "name");
    const auto value = std::find(words.begin(), words.end(), "value");
    // The order test stands before Join, which would run past the end if value came before name.
    // The last test demands exactly one word after "value".
    if (name == words.end() || value == words.end() || value < name || Join(name + 1, value) != "Level" ||
        value + 2 != words.end()) {
        Say("info string unknown option; the one option is: setoption name Level value 1..8");
        return;
    }
    int n = 0;
    try {
        std::size_t used = 0;
        n = std::stoi(*(value + 1), &used);
        // stoi stops at the first character that is no digit, so "8x" uses one of two characters
        // and is refused. Zero marks every bad number because it lies outside 1..8.
        if (used != (value + 1)->size()) n = 0;
    } catch (const std::exception&) {
        n = 0;
    }
    if (n < 1 || n > 8) {
        Say("info string Level must be a whole number from 1 to 8, not " + (value + 1)->substr(0, 20));
        return;
    }
    level = n;
    // The old bot was built for the previous level; the next "go" builds one for the new level.
    bot.reset();
}

void UciSession::Position(const std::vector<std::string>& words) {
    // position startpos|fen FEN [moves m1 m2 ...]; a bad part refuses the whole command.
    auto it = words.begin() + 1;
    // Without "moves" this is the end of the words, so "position startpos" and "position startpos
    // moves e2e4" both pass the test that startpos is directly followed by movesAt. For "fen", at
    // least one word must stand in between.
    const auto movesAt = std::find(words.begin(), words.end(), "moves");
    Chess::BoardStatePtr state;
    try {
        if (it != words.end() && *it == "startpos" && it + 1 == movesAt) {
            state = NewStart();
        } else if (it != words.end() && *it == "fen" && it + 1 < movesAt) {
            state = Chess::Fen::Load(Join(it + 1, movesAt));
        } else {
            Say("info string position needs startpos or fen FEN, then optionally moves ...; position kept");
            return;
        }
        // Each move is resolved in the position the previous one led to, so the order of the words
        // matters.
        if (movesAt != words.end())
            for (auto m = movesAt + 1; m != words.end(); ++m) state = UciMove::Resolve(*state, *m);
    } catch (const std::invalid_argument& e) {
        Say(std::string("info string ") + e.what() + "; position kept");
        return;
    }
    // Only reached when every part was accepted. Working on a local state until here is what keeps
    // the old position after a bad move in the middle of the list.
    position = std::move(state);
}

void UciSession::Go() {
    // Returning here guarantees that a move exists, so choice.chosen can be dereferenced below. A
    // GUI waits for a bestmove after each "go", hence the null move 0000.
    if (position->InitPossibleMoves().empty()) {
        Say("info string the game is over: no legal move");
        Say("bestmove 0000");
        return;
    }
    if (!bot) bot = std::make_unique<MeasuredBot>(level, false);
    const MeasuredBot::Choice choice = bot->Choose(*position);
    // Scores the position after the chosen move, from White's side. UCI wants the side to move's
    // view, so -250 with Black to move is reported as 250. The 64-bit type lets even the lowest
    // 32-bit score be negated without overflow before it is clamped.
    const std::int64_t forWhite = bot->Score(*choice.chosen);
    const std::int64_t own =
        std::clamp<std::int64_t>(position->whiteTurnNext ? forWhite : -forWhite, -ScoreLimit, ScoreLimit);
    const std::string move = UciMove::Of(*choice.chosen);
    // The time is cut to whole milliseconds, so 12.9 is sent as 12. The pv holds only the chosen
    // move.
    Say("info depth " + std::to_string(bot->Depth()) + " score cp " + std::to_string(own) + " nodes " +
        std::to_string(choice.nodes) + " time " +
        std::to_string(static_cast<long long>(choice.milliseconds)) + " pv " + move);
    Say("bestmove " + move);
}

void UciSession::Say(const std::string& text) {
    out << text << '\n';
}

} // namespace ChessCli
