#pragma once

#include <string>
#include <vector>

namespace ChessCli {

// The bot benchmark's fixed positions: one FEN a line in a data file; blank lines and lines
// starting with '#' are skipped.
struct BenchSuite {
    std::string path;
    std::vector<std::string> fens;

    // The suite at path, or (empty path) the one kept in the source tree's bench folder.
    // UsageError when the file cannot be read or a line is not a FEN with a legal move.
    static BenchSuite Load(const std::string& path);
};

} // namespace ChessCli
