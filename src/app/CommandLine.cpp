/*
 * Turns the program's arguments into an Options value or one error message for the player. A
 * single table describes the options, and both the help text and the parser are driven by it. The
 * parser finds the row for each argument, fetches a value if the row names one and lets the row's
 * function store it. Only when all arguments are read does it settle the scene and check for
 * combinations that do not fit, because those checks depend on the complete set. The first problem
 * met ends the parsing.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>

namespace Frontend {

namespace {

// Empty when text is a whole number from min to max, else what was wrong.
std::string ParseBounded(const std::string& text, int min, int max, int& out) {
    // Parsed into a local, so out keeps its old value when the text is refused.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing must reach the end of the text: "12a" stops at the "a" and is refused, as are an
    // empty text, a leading space or plus sign, and a number too large for int.
    if (ec != std::errc{} || ptr != end || value < min || value > max)
        return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    out = value;
    return {};
}

std::string ParseSize(const std::string& text, int& w, int& h) {
    const std::string expected =
        "WIDTHxHEIGHT in pixels (e.g. 540x960), each side from 1 to " + std::to_string(MaxWindowSide);
    // Splits at the first "x", so "540x960" gives 540 and 960. In "540x960x2" the second part is
    // "960x2", which is not a whole number, and the text is refused.
    const auto x = text.find('x');
    if (x == std::string::npos) return expected;
    int width = 0;
    int height = 0;
    if (!ParseBounded(text.substr(0, x), 1, MaxWindowSide, width).empty() ||
        !ParseBounded(text.substr(x + 1), 1, MaxWindowSide, height).empty())
        return expected;
    // Written only once both sides are good, so a bad height never leaves a new width behind.
    w = width;
    h = height;
    return {};
}

// One option: its name, the name of its value (empty for a flag), its help line, and how it sets
// the options from a value that is not empty, returning what the value should have been when it is
// wrong. New options are one more row.
struct OptionRow {
    std::string_view name;
    std::string_view valueName;
    std::string help;
    // A plain function pointer, so a row's lambda cannot capture anything; all it needs comes in
    // through its parameters.
    std::string (*apply)(Options&, const std::string& value);
};

// Built on first use and kept until the program ends, which lets the parser hold views of the
// names. The order of the rows is the order of the help text.
const std::vector<OptionRow>& OptionTable() {
    static const std::vector<OptionRow> table = {
        {"--scene", "NAME", "first scene to open (default: " + Content::DefaultSceneName() + ")",
         [](Options& o, const std::string& v) {
             // Taken as written: whether a scene of that name exists is not checked here.
             o.scene = v;
             return std::string();
         }},
        {"--size", "WxH",
         "window size in pixels (default: 540x960, at most " + std::to_string(MaxWindowSide) + " a side)",
         [](Options& o, const std::string& v) { return ParseSize(v, o.width, o.height); }},
        {"--screenshot", "FILE", "render --frames frames, write the last one to FILE as PNG, exit",
         [](Options& o, const std::string& v) {
             o.screenshot = v;
             return std::string();
         }},
        {"--frames", "N",
         "frames to render before the screenshot (default: 1, at most " + std::to_string(MaxFrames) + ")",
         [](Options& o, const std::string& v) { return ParseBounded(v, 1, MaxFrames, o.frames); }},
        {"--bench-frames", "N",
         "render N frames, N with the 3D view drawn afresh and N bare ones in turn, print start-up and frame "
         "times, exit (at most " +
             std::to_string(MaxBenchFrames) + ")",
         [](Options& o, const std::string& v) { return ParseBounded(v, 1, MaxBenchFrames, o.benchFrames); }},
        {"--bench-idle", "S",
         "run the game's own loop S seconds untouched, print its CPU time and the frames it drew, exit (at "
         "most " +
             std::to_string(MaxBenchIdleSeconds) + ")",
         [](Options& o, const std::string& v) {
             return ParseBounded(v, 1, MaxBenchIdleSeconds, o.benchIdle);
         }},
        {"--level", "N", "play the bot of level N, 1 to 8 (default: 1)",
         [](Options& o, const std::string& v) {
             // Setting this even before the number is checked does no harm, since a refused value
             // makes the parser discard all the options.
             o.gameGiven = true;
             return ParseBounded(v, 1, 8, o.game.level);
         }},
        {"--side", "white|black", "the side the player takes against the bot (default: white)",
         [](Options& o, const std::string& v) -> std::string {
             if (v != "white" && v != "black") return "white or black";
             o.game.playerIsWhite = v == "white";
             o.gameGiven = true;
             return {};
         }},
        {"--two-players", "", "two players on this device, no bot",
         [](Options& o, const std::string&) -> std::string {
             // Every row that chooses something about the game also sets gameGiven, which is what
             // makes the parser open the scene "main". A new game option has to do the same.
             o.game.twoPlayers = o.gameGiven = true;
             return {};
         }},
        {"--style", "NAME", "board style: " + Content::StyleNames() + " (default: Marble)",
         [](Options& o, const std::string& v) -> std::string {
             if (!Content::IsStyleName(v)) return "one of " + Content::StyleNames();
             o.game.style = v;
             o.gameGiven = true;
             return {};
         }},
        {"--resume", "NAME", "go on with the saved game of that name",
         [](Options& o, const std::string& v) -> std::string {
             o.game.resume = v;
             o.gameGiven = true;
             return {};
         }},
        {"--continue", "", "go on with the game that was being played when the game last closed",
         [](Options& o, const std::string&) -> std::string {
             o.game.continueInProgress = o.gameGiven = true;
             return {};
         }},
        {"--unlock-all", "", "open the menu with every level unlocked, to try them out",
         [](Options& o, const std::string&) -> std::string {
             o.unlockAll = true;
             return {};
         }},
        {"--settings", "FILE", "the build's settings (default: chess3d.ini next to the program)",
         [](Options& o, const std::string& v) -> std::string {
             o.settingsFile = v;
             return {};
         }},
        {"--export-pgn", "NAME [FILE]", "write the saved game NAME as PGN to FILE or the terminal, no window",
         [](Options& o, const std::string& v) -> std::string {
             o.exportPgn = v;
             return {};
         }},
        {"--help", "", "show this text",
         [](Options& o, const std::string&) -> std::string {
             // Only noted here. Parsing goes on, so a mistake later on the line is still reported
             // instead of the help.
             o.help = true;
             return {};
         }},
    };
    return table;
}

// Options that only mean something beside another one, and runs or games that cannot be combined.
std::string Conflicts(const std::set<std::string_view>& given, const Options& o) {
    const auto has = [&](std::string_view name) { return given.count(name) > 0; };
    if (has("--frames") && !has("--screenshot")) return "--frames only makes sense with --screenshot";
    // Counts how many of the three runs were asked for; none means an ordinary game and one is
    // fine.
    const int runs = int(has("--screenshot")) + int(has("--bench-frames")) + int(has("--bench-idle"));
    if (runs > 1) return "--screenshot, --bench-frames and --bench-idle are different runs: give one of them";
    const bool botGame = has("--level") || has("--side");
    if (botGame && has("--two-players"))
        return "--level and --side choose a game against the bot; they do not go with --two-players";
    // Stricter than the rule for --resume below, which still allows --style beside it.
    if (has("--continue") && (botGame || has("--two-players") || has("--resume") || has("--style")))
        return "--continue goes on with the game in progress as it was; it takes no other game option";
    if (has("--resume") && (botGame || has("--two-players")))
        return "--resume goes on with a saved game as it was; it takes no --level, --side or --two-players";
    // Only option names are in the set, so the export's own NAME and FILE do not count as another
    // option.
    if (has("--export-pgn") && given.size() > 1)
        return "--export-pgn opens no window and takes no other option";
    // The parser has already moved the scene to "main" if none was named, so this is reached only
    // when --scene names a different one.
    if (o.gameGiven && o.scene != "main")
        return "the game options start the scene 'main', not '" + o.scene + "'";
    // This also refuses --unlock-all beside a game option, because the game option has moved the
    // scene to "main" by now.
    if (o.unlockAll && o.scene != "menu")
        return "--unlock-all unlocks the levels in the menu; it does not go with the scene '" + o.scene + "'";
    return {};
}

} // namespace

std::string UsageText() {
    std::string text = "usage: chess3d [options]\n";
    for (const OptionRow& option : OptionTable()) {
        std::string left = "  ";
        left += option.name;
        if (!option.valueName.empty()) left.append(" ").append(option.valueName);
        // Pads the left column to 24 characters, or to one space past a longer entry. "  --size
        // WxH" has 12 characters and is filled up to 24; "  --export-pgn NAME [FILE]" has 26 and
        // becomes 27, so its help text starts further right.
        left.resize(std::max<std::size_t>(left.size() + 1, 24), ' ');
        text += left + option.help + "\n";
    }
    return text;
}

// Works on a local Options that is handed out only at the end, so a failed parse returns no
// half-filled options, only the message.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    std::set<std::string_view> given;
    const auto& table = OptionTable();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The short form is turned into the long name before the lookup, so "-h --help" counts as
        // the same option given twice.
        const std::string_view name = a == "-h" ? "--help" : std::string_view(a);
        const auto option =
            std::find_if(table.begin(), table.end(), [&](const OptionRow& row) { return row.name == name; });
        if (option == table.end()) return {std::nullopt, "unknown argument '" + a + "'"};
        // Stores the name from the table, not the argument, so the views stay valid and compare
        // equal to the names used in the conflict checks.
        if (!given.insert(option->name).second)
            return {std::nullopt, std::string(option->name) + " given more than once"};
        std::string value;
        // A flag skips this and passes its function an empty value, which the function ignores.
        if (!option->valueName.empty()) {
            // No option of ours means anything by an empty value.
            if (i + 1 >= args.size() || args[i + 1].empty())
                return {std::nullopt, std::string(option->name) + " needs " + std::string(option->valueName)};
            value = args[++i];
        }
        // The row returns only what it expected, and the sentence is put together here: "--level
        // 9" gives "--level needs a whole number from 1 to 8, got '9'".
        if (const std::string expected = option->apply(o, value); !expected.empty())
            return {std::nullopt, std::string(option->name) + " needs " + expected + ", got '" + value + "'"};
        // The export's file is its optional second value: whatever follows that is not an option.
        if (option->name == "--export-pgn" && i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0)
            o.exportFile = args[++i];
    }
    // A game asked for on the command line skips the menu.
    if (o.gameGiven && !given.count("--scene")) o.scene = "main";
    // Has to come after the scene is settled above, because two of the checks compare it.
    if (const std::string conflict = Conflicts(given, o); !conflict.empty()) return {std::nullopt, conflict};
    // The frame count starts at 0, so a screenshot without --frames needs the documented default
    // of one frame filled in.
    if (!o.screenshot.empty() && !given.count("--frames")) o.frames = 1;
    return {o, {}};
}

} // namespace Frontend
