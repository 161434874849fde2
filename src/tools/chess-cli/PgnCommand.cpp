/*
 * Either writes a move list as PGN or, with --read, prints the games of a PGN file as move lists.
 * The --read branch comes first and takes no other option, so a --white or --fen beside it is
 * still in the arguments and is refused as unknown. When writing, the moves are played once for
 * checking before anything is printed.
 */
#include "Invocation.h"
#include "Position.h"
#include "UsageError.h"

#include "chess/notation/Pgn.h"

#include <ctime>
#include <fstream>
#include <sstream>

namespace ChessCli {
namespace {

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The formatted date has ten characters for a four-digit year, so it fits with its terminator.
    char text[16];
    std::strftime(text, sizeof text, "%Y.%m.%d", &local);
    return text;
}

int ReadGames(Invocation& invocation, const std::string& file) {
    if (!invocation.Positionals().empty()) throw UsageError("--read takes a file and no moves");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw UsageError("cannot read \"" + file + "\"");
    std::stringstream text;
    text << in.rdbuf();
    try {
        // Each game as the arguments chess-cli's other commands take.
        for (const Chess::Pgn::Game& game : Chess::Pgn::Read(text.str())) {
            std::string line;
            // A move contains a space, so each is quoted to stay one shell argument: a line reads
            // "e2 e4" "e7 e5". A game without moves gives an empty line.
            for (const std::string& move : game.moves) line += (line.empty() ? "\"" : " \"") + move + "\"";
            invocation.out << line << '\n';
        }
    } catch (const Chess::PgnError& e) {
        throw UsageError("\"" + file + "\": " + e.what());
    }
    return 0;
}

} // namespace

int PgnCommand(Invocation& invocation) {
    if (const auto file = invocation.TakeOption("--read")) return ReadGames(invocation, *file);
    Chess::Pgn::Header header;
    header.date = Today();
    // PGN writes an unknown player as "?".
    header.white = invocation.TakeOption("--white").value_or("?");
    header.black = invocation.TakeOption("--black").value_or("?");
    const auto start = StartPosition(invocation);
    const auto moves = invocation.Positionals();
    // The position reached is dropped; start is passed as a copy because Write needs it
    // afterwards.
    PlayMoves(start, moves); // names a bad move the way every command does
    invocation.out << Chess::Pgn::Write(header, start, moves);
    return 0;
}

} // namespace ChessCli
