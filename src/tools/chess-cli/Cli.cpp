/*
 * Runs the command named by the first argument and turns the outcome into an exit status. Help and
 * unknown names are dealt with first; otherwise the remaining arguments go into an Invocation that
 * the command reads. Exceptions end here, as one line on the error stream.
 */
#include "Cli.h"

#include "Command.h"
#include "UsageError.h"

#include "chess/MoveString.h"

#include <algorithm>
#include <exception>

namespace ChessCli {
namespace {

void PrintHelp(std::ostream& to) {
    to << "usage: chess-cli COMMAND [ARGS]\n"
          "A MOVE is one argument such as \"e2 e4\"; a FEN is one argument in double quotes.\n\n"
          "commands:\n";
    for (const Command& command : Commands())
        to << "  " << command.name << ' ' << command.usage << "\n      " << command.summary << '\n';
}

// The bare word "help" counts only as the first argument; after a command name it is passed on as
// an ordinary argument.
bool IsHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h" || arg == "help";
}

} // namespace

// Status 0 is for help, 2 for wrong usage and 1 for other failures; a command that returns
// normally supplies its own.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        bool errIsTerminal) {
    if (args.empty()) {
        // Goes to the error stream, unlike requested help, since a call without a command is a
        // usage error.
        PrintHelp(err);
        return 2;
    }
    if (IsHelp(args.front())) {
        PrintHelp(out);
        return 0;
    }
    const auto& commands = Commands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const Command& c) { return c.name == args.front(); });
    if (command == commands.end()) {
        err << "chess-cli: unknown command " << Chess::QuoteMove(args.front()) << " (see chess-cli --help)\n";
        return 2;
    }
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // A help flag anywhere after the command name wins, and the other arguments are not even
    // checked.
    if (std::any_of(rest.begin(), rest.end(),
                    [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        out << "usage: chess-cli " << command->name << ' ' << command->usage << '\n'
            << command->summary << '\n';
        return 0;
    }
    try {
        // Built inside the try block, so that errors thrown while it is constructed are reported
        // like the command's own. rest is moved from here and must not be read afterwards.
        Invocation invocation(std::move(rest), in, out, err, errIsTerminal);
        return command->run(invocation);
    } catch (const UsageError& e) {
        err << "chess-cli " << command->name << ": " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        err << "chess-cli " << command->name << ": failed: " << e.what() << '\n';
        return 1;
    }
}

} // namespace ChessCli
