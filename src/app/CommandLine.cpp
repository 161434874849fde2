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
           "  --bench-frames N      render N frames and N bare ones in turn, print times and counts, exit\n"
           "  --bench-idle S        run the game's loop S seconds untouched, print its CPU time, exit\n"
           "  --help                show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    bool framesGiven = false;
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
        } else if (a == "--bench-idle") {
            if (!value(v) || !ParsePositive(v, o.benchIdle))
                return {std::nullopt,
                        "--bench-idle needs a positive whole number of seconds, got '" + v + "'"};
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height))
                return {std::nullopt, "--size needs WIDTHxHEIGHT in pixels (e.g. 540x960), got '" + v + "'"};
        } else {
            return {std::nullopt, "unknown argument '" + a + "'"};
        }
    }
    if (framesGiven && o.screenshot.empty() && o.benchFrames == 0)
        return {std::nullopt, "--frames only makes sense with --screenshot"};
    if (!o.screenshot.empty() && !framesGiven) o.frames = 1;
    return {o, {}};
}

} // namespace Frontend
