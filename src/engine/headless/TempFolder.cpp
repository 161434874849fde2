/*
 * Makes a uniquely named folder and deletes it with its contents when the owner goes. The path
 * doubles as the mark of ownership: a move empties the source, so only one object removes the
 * folder.
 */
#include "engine/headless/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace Engine {

TempFolder::TempFolder(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    // mkdtemp writes the unique ending over the X's in place, so afterwards the pattern is the
    // real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder from " + pattern + ": " +
                                 std::strerror(errno));
    path = pattern;
}

TempFolder::~TempFolder() {
    Remove();
}

TempFolder::TempFolder(TempFolder&& other) noexcept : path(std::exchange(other.path, {})) {}

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
    // Without this check a self-move would delete the folder it should keep.
    if (this != &other) {
        Remove();
        path = std::exchange(other.path, {});
    }
    return *this;
}

void TempFolder::Remove() noexcept {
    if (path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    path.clear();
}

} // namespace Engine
