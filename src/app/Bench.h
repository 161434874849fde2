#pragma once

#include "app/App.h"
#include "app/CommandLine.h"

#include <chrono>

namespace Frontend {

// --bench-frames: the scene's frames against bare frames (clear and swap only) in the same window,
// one of each in turn so that both see the same load on the machine; prints times and what was drawn.
int BenchFrames(App& app, const Options& options, std::chrono::steady_clock::time_point started);

// --bench-idle: the game's own loop, untouched, for the given seconds once the scene has settled;
// prints the process's CPU time (every thread: audio too) and how many frames it drew.
int BenchIdle(App& app, const Options& options);

} // namespace Frontend
