#pragma once

#include <filesystem>

namespace Frontend {

// Where the game keeps the player's progress: $CHESS3D_DATA_DIR/store.sqlite, else
// $XDG_DATA_HOME/chess3d/store.sqlite, else ~/.local/share/chess3d/store.sqlite.
std::filesystem::path StoreFile();

} // namespace Frontend
