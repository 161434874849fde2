#include "app/StoreFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// The tests point CHESS3D_DATA_DIR at a folder of their own; the game must honour it before the
// player's XDG folder, or a test run would write into the player's progress.
TEST(StoreFile, TheGamesOwnVariableComesBeforeTheUsersDataFolder) {
    std::optional<std::string> saved[2];
    const char* names[] = {"CHESS3D_DATA_DIR", "XDG_DATA_HOME"};
    for (int i = 0; i < 2; ++i)
        if (const char* value = std::getenv(names[i])) saved[i] = value;

    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("CHESS3D_DATA_DIR", "/tmp/c3d", 1);
    EXPECT_EQ(Frontend::StoreFile(), std::filesystem::path("/tmp/c3d/store.sqlite"));
    unsetenv("CHESS3D_DATA_DIR");
    EXPECT_EQ(Frontend::StoreFile(), std::filesystem::path("/data/chess3d/store.sqlite"));

    for (int i = 0; i < 2; ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

} // namespace
