#include "app/ExportPgn.h"

#include "engine/core/Runtime.h"
#include "game/management/config/Config.h"
#include "game/management/config/SavedGamePgn.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace Frontend {

int ExportSavedGamePgn(const std::filesystem::path& storeFile, const std::string& name,
                       const std::string& file) {
    // The game's own runtime and store, with no scene and no window: the saved games are read exactly
    // as the menu reads them.
    Engine::Runtime runtime({1, 1}, storeFile);
    const auto game = Chess::Config::Config::LoadGame(name);
    if (!game) {
        std::fprintf(stderr, "chess3d: no saved game \"%s\" can be read\n", name.c_str());
        runtime.Shutdown();
        return 2;
    }
    const std::string pgn = Chess::Config::SavedGamePgn(*game);
    runtime.Shutdown();
    if (file.empty()) {
        std::cout << pgn << std::flush;
        return std::cout ? 0 : 1;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << pgn;
    out.close();
    if (!out) {
        std::fprintf(stderr, "chess3d: cannot write %s\n", file.c_str());
        return 1;
    }
    return 0;
}

} // namespace Frontend
