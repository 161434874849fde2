#pragma once

#include <filesystem>
#include <string>

namespace Frontend {

// Writes the saved game `name` of the store in `storeFile` as PGN to `file`, or to standard output
// when `file` is empty, without opening a window. Returns the exit code: 0, 2 when no readable game
// has that name, 1 when the file cannot be written; the reason goes to standard error.
int ExportSavedGamePgn(const std::filesystem::path& storeFile, const std::string& name,
                       const std::string& file);

} // namespace Frontend
