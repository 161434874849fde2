#include "engine/store/StoreOverride.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Engine {

StoreOverride::StoreOverride() {
    std::string pattern = (std::filesystem::temp_directory_path() / "chess3d-store-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("StoreOverride: cannot make a folder from " + pattern);
    folder = pattern;
    previous = Store::SetInstance(std::make_unique<Store>(File()));
}

StoreOverride::~StoreOverride() {
    // The override's store goes (saving into the folder) before the folder does.
    Store::SetInstance(std::move(previous)).reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace Engine
