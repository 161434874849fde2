#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A broken guarantee: say which and stop, so libFuzzer keeps the input that found it.
[[noreturn]] inline void FuzzFail(const std::string& what) {
    std::fprintf(stderr, "guarantee broken: %s\n", what.c_str());
    std::abort();
}

inline void FuzzRequire(bool holds, const std::string& what) {
    if (!holds) FuzzFail(what);
}
