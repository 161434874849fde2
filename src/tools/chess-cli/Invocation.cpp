/*
 * Takes options out of a shared argument list by exact name, so that the moves are what remains.
 * Each Take call shortens the list, and Positionals refuses leftovers that look like options, so a
 * command must take every option it knows before it asks for the positionals.
 */
#include "Invocation.h"

#include "UsageError.h"

#include <algorithm>

namespace ChessCli {

Invocation::Invocation(std::vector<std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
                       bool errIsTerminal)
    : in(in), out(out), err(err), errIsTerminal(errIsTerminal), args(std::move(args)) {}

bool Invocation::Has(std::string_view name) const {
    return std::find(args.begin(), args.end(), name) != args.end();
}

std::optional<std::string> Invocation::TakeOption(std::string_view name) {
    const auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) return std::nullopt;
    if (it + 1 == args.end()) throw UsageError("option " + std::string(name) + " needs a value");
    std::string value = *(it + 1);
    // The word after the name is the value whatever it looks like. With "--seed 1 --seed 2" this
    // leaves "--seed 2", which RefuseRepeat then finds and refuses.
    args.erase(it, it + 2);
    RefuseRepeat(name);
    return value;
}

bool Invocation::TakeFlag(std::string_view name) {
    const auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) return false;
    args.erase(it);
    RefuseRepeat(name);
    return true;
}

void Invocation::RefuseRepeat(std::string_view name) const {
    // Silently keeping the first of two values would run something other than what was asked.
    if (std::find(args.begin(), args.end(), name) != args.end())
        throw UsageError("option " + std::string(name) + " given more than once");
}

std::vector<std::string> Invocation::Positionals() const {
    // Words of one or two characters, a bare "--" included, pass as positionals.
    for (const std::string& arg : args)
        if (arg.size() > 2 && arg.starts_with("--")) throw UsageError("unknown option " + arg.substr(0, 40));
    return args;
}

} // namespace ChessCli
