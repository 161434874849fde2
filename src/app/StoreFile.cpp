/*
 * Leaves the choice of path to the engine's store, given the game's folder name and the variable
 * that overrides it.
 */
#include "app/StoreFile.h"

#include "engine/store/Store.h"

namespace Frontend {

std::filesystem::path StoreFile() {
    return Engine::Store::DefaultPath("chess3d", "CHESS3D_DATA_DIR");
}

} // namespace Frontend
