#include "app/CommandLine.h"

#include <charconv>

namespace Frontend {

namespace {

bool ParsePositive(const std::string& text, int& out) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || value <= 0) return false;
    out = value;
    return true;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParsePositive(text.substr(0, x), w) && ParsePositive(text.substr(x + 1), h) && w <= 16384 &&
           h <= 16384;
}

} // namespace

std::string UsageText() {
    return "usage: chess3d [options]\n"
           "  --scene NAME          first scene to open (default: " +
           Content::DefaultSceneName() +
           ")\n"
           "  --size WxH            window size in pixels (default: 540x960)\n"
           "  --screenshot FILE     render --frames frames, write them to FILE as PNG, exit\n"
           "  --frames N            frames to render before the screenshot (default: 1)\n"
           "  --bench-frames N      render N frames, print start-up and frame times, exit\n"
           "  --level N             play the bot of level N, 1 to 8 (default: 1)\n"
           "  --side white|black    the side the player takes against the bot (default: white)\n"
           "  --two-players         two players on this device, no bot\n"
           "  --style NAME          board style: " +
           Content::StyleNames() +
           " (default: Marble)\n"
           "  --resume NAME         go on with the saved game of that name\n"
           "  --settings FILE       the build's settings (default: chess3d.ini next to the program)\n"
           "  --help                show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    bool framesGiven = false;
    bool levelGiven = false, sideGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            if (!value(v) || v.empty()) return {std::nullopt, "--scene needs a scene name"};
            o.scene = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return {std::nullopt, "--screenshot needs a file name"};
            o.screenshot = v;
        } else if (a == "--frames") {
            if (!value(v) || !ParsePositive(v, o.frames))
                return {std::nullopt, "--frames needs a positive whole number, got '" + v + "'"};
            framesGiven = true;
        } else if (a == "--bench-frames") {
            if (!value(v) || !ParsePositive(v, o.benchFrames))
                return {std::nullopt, "--bench-frames needs a positive whole number, got '" + v + "'"};
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height))
                return {std::nullopt, "--size needs WIDTHxHEIGHT in pixels (e.g. 540x960), got '" + v + "'"};
        } else if (a == "--level") {
            if (!value(v) || !ParsePositive(v, o.game.level) || o.game.level > 8)
                return {std::nullopt, "--level needs a level from 1 to 8, got '" + v + "'"};
            levelGiven = o.gameGiven = true;
        } else if (a == "--side") {
            if (!value(v) || (v != "white" && v != "black"))
                return {std::nullopt, "--side needs white or black, got '" + v + "'"};
            o.game.playerIsWhite = v == "white";
            sideGiven = o.gameGiven = true;
        } else if (a == "--two-players") {
            o.game.twoPlayers = o.gameGiven = true;
        } else if (a == "--style") {
            if (!value(v) || !Content::IsStyleName(v))
                return {std::nullopt, "--style needs one of " + Content::StyleNames() + ", got '" + v + "'"};
            o.game.style = v;
            o.gameGiven = true;
        } else if (a == "--settings") {
            if (!value(v) || v.empty()) return {std::nullopt, "--settings needs a file name"};
            o.settingsFile = v;
        } else if (a == "--resume") {
            if (!value(v) || v.empty()) return {std::nullopt, "--resume needs the name of a saved game"};
            o.game.resume = v;
            o.gameGiven = true;
        } else {
            return {std::nullopt, "unknown argument '" + a + "'"};
        }
    }
    if (framesGiven && o.screenshot.empty() && o.benchFrames == 0)
        return {std::nullopt, "--frames only makes sense with --screenshot"};
    if (!o.screenshot.empty() && !framesGiven) o.frames = 1;
    // Options that could not take effect are refused rather than ignored.
    if ((levelGiven || sideGiven) && (o.game.twoPlayers || !o.game.resume.empty()))
        return {std::nullopt, "--level and --side choose a new game against the bot; they do not go with " +
                                  std::string(o.game.twoPlayers ? "--two-players" : "--resume")};
    if (o.game.twoPlayers && !o.game.resume.empty())
        return {std::nullopt, "--two-players starts a new game; it does not go with --resume"};
    if (o.gameGiven && o.scene != "main")
        return {std::nullopt, "the game options start the scene 'main', not '" + o.scene + "'"};
    return {o, {}};
}

} // namespace Frontend
