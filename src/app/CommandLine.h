#pragma once

#include "content/Scenes.h"
#include "content/game/GameStart.h"

#include <optional>
#include <string>
#include <vector>

namespace Frontend {

// What the player (or a script) asked for on the command line.
struct Options {
    std::string scene = Content::DefaultSceneName();
    std::string screenshot; // empty: no screenshot
    int frames = 0;         // frames to render before the screenshot
    int benchFrames = 0;    // >0: render that many frames as fast as possible and print timings
    int benchIdle = 0;      // >0: run the game's loop that many seconds untouched and print its CPU time
    int width = 540;
    int height = 960;
    bool help = false;
    std::string settingsFile; // empty: chess3d.ini next to the program, if there is one
    // The game the "main" scene opens with; gameGiven when any game option was on the command line.
    Content::GameStart game;
    bool gameGiven = false;
    // --export-pgn NAME [FILE]: write that saved game as PGN to FILE (standard output when empty)
    // and open no window.
    std::optional<std::string> exportPgn;
    std::string exportFile;
    bool unlockAll = false; // the menu opens with every level unlocked
};

// The largest accepted values: each keeps a run within memory one texture holds and within a
// time someone will wait for.
inline constexpr int MaxWindowSide = 4096; // the texture size every GPU we target supports
inline constexpr int MaxFrames = 3600;     // a minute of game time before a screenshot
inline constexpr int MaxBenchFrames = 10000;
inline constexpr int MaxBenchIdleSeconds = 600;

struct ParseResult {
    std::optional<Options> options; // empty when the arguments were bad
    std::string error;              // what was wrong, for the player
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

} // namespace Frontend
