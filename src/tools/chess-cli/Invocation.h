#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ChessCli {

// One command's arguments and output streams. Options are taken out by name; what remains are
// the positional arguments.
class Invocation {
public:
    Invocation(std::vector<std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
               bool errIsTerminal = false);

    std::istream& in; // for the commands that hold a conversation (uci)
    std::ostream& out;
    std::ostream& err;
    const bool errIsTerminal; // progress lines are for a person watching, never for a log file

    // "--name VALUE": removes both and returns VALUE. UsageError when VALUE is missing or the
    // option is given twice.
    std::optional<std::string> TakeOption(std::string_view name);
    // Whether "--name" (with or without a value) is still among the arguments.
    bool Has(std::string_view name) const;
    // "--name": removes it and says whether it was there. UsageError when it is given twice.
    bool TakeFlag(std::string_view name);
    // The arguments left, in order. UsageError when one of them still looks like an option.
    std::vector<std::string> Positionals() const;

private:
    void RefuseRepeat(std::string_view name) const;

    std::vector<std::string> args;
};

} // namespace ChessCli
