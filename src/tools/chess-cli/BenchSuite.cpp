/*
 * Finds and reads the benchmark's positions, checking each line before any timing starts. Callers
 * get at least one position, and each has a legal move, so a bot always has something to choose.
 */
#include "BenchSuite.h"

#include "UsageError.h"

#include "chess/Fen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace ChessCli {
namespace {

// The environment variable wins whenever it is set. Otherwise the path is worked out from where
// this source file was compiled, so it needs the source tree to be still in place.
std::string DefaultPath() {
    if (const char* source = std::getenv("CHESS3D_SOURCE_DIR"))
        return (std::filesystem::path(source) / "bench" / "bots_suite.fen").string();
    // This file lives in src/tools/chess-cli of the source tree.
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "bench" / "bots_suite.fen")
        .lexically_normal()
        .string();
}

} // namespace

BenchSuite BenchSuite::Load(const std::string& path) {
    BenchSuite suite{path.empty() ? DefaultPath() : path, {}};
    std::ifstream in(suite.path);
    if (!in) throw UsageError("cannot read the suite " + suite.path + " (give one with --suite FILE)");
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines count too, so the number in an error matches the line in the file.
        ++number;
        // Files with CRLF endings leave a carriage return that getline does not strip.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        try {
            if (Chess::Fen::Load(line)->InitPossibleMoves().empty())
                throw std::invalid_argument("the position has no legal move");
        } catch (const std::invalid_argument& e) {
            throw UsageError(suite.path + " line " + std::to_string(number) + ": " + e.what());
        }
        suite.fens.push_back(line);
    }
    if (suite.fens.empty()) throw UsageError("the suite " + suite.path + " holds no position");
    return suite;
}

} // namespace ChessCli
