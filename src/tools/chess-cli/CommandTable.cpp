/*
 * Binds each command's name, argument text and summary to the function that runs it, in one fixed
 * list. Each row wraps its command in a captureless lambda, which converts to the plain function
 * pointer that Command::run holds. The declaration inside the lambda names a function of the
 * enclosing namespace ChessCli, so a command defined in an unnamed namespace or in another one
 * would not be found. A row whose function is missing still compiles and fails only at link time.
 */
#include "Command.h"

namespace ChessCli {

// Adding a command is a file defining `int NameCommand(Invocation&)` in namespace ChessCli and
// one line below; the macro declares the function so the table needs nothing else.
#define CHESS_CLI_COMMAND(function, name, usage, summary)                                                    \
    Command {                                                                                                \
        name, usage, summary, [](Invocation& invocation) {                                                   \
            int function(Invocation&);                                                                       \
            return function(invocation);                                                                     \
        }                                                                                                    \
    }

const std::vector<Command>& Commands() {
    // Built on the first call and kept until the program ends, so callers may hold references to
    // its rows. The string views in a row point at the literals given here; a row made from a
    // temporary std::string would be left dangling.
    static const std::vector<Command> table = {
        CHESS_CLI_COMMAND(MovesCommand, "moves", "[--fen FEN] [MOVE ...]", "list the legal next moves"),
        CHESS_CLI_COMMAND(
            PerftCommand, "perft", "DEPTH [--fen FEN] [--divide] [--reference] [MOVE ...]",
            "count the move sequences of DEPTH moves (fast board; --reference walks positions)"),
        CHESS_CLI_COMMAND(FenCommand, "fen", "[--fen FEN] [MOVE ...]",
                          "print the FEN of the position reached"),
        CHESS_CLI_COMMAND(EvalCommand, "eval", "[--fen FEN] [MOVE ...]", "print the bots' three scores"),
        CHESS_CLI_COMMAND(BotCommand, "bot",
                          "--level L [--seed S] [--scores] [--reference] [--fen FEN] [MOVE ...]",
                          "the move the bot of level L plays; --scores lists every candidate's score first"),
        CHESS_CLI_COMMAND(
            BenchCommand, "bench",
            "[--level L] [--reference] [--selfplay PLIES [--drop-history]] [--seed S] [--suite FILE]",
            "time the bots over the fixed position suite, or over a self-play game"),
        CHESS_CLI_COMMAND(UciCommand, "uci", "[--seed S]",
                          "play the bots as a UCI engine on standard input and output"),
        CHESS_CLI_COMMAND(PgnCommand, "pgn",
                          "[--fen FEN] [--white NAME] [--black NAME] [MOVE ...] | --read FILE",
                          "print the PGN of a move list, or the moves of each game of a PGN file"),
    };
    return table;
}

#undef CHESS_CLI_COMMAND

} // namespace ChessCli
