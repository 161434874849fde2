/*
 * Checks which store a runtime owns, where its file lies and how long it lasts. A headless runtime
 * without a path uses a temporary folder that is removed with it, one given a path leaves that
 * file in place, and a plain runtime without a file keeps its data in memory. Store::Current()
 * follows the living runtimes, so the order in which they are created and destroyed matters to
 * these tests.
 */
#include "StoreFolderTest.h"
#include "engine/core/Runtime.h"
#include "engine/headless/Headless.h"
#include "engine/store/Store.h"
#include "engine/util/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

using RuntimeStore = StoreFolderTest;

// Compares the paths as text without touching the disk. "/tmp/a/b" against "/tmp" gives "a/b" and
// passes, "/var/x" gives "../var/x" and fails, and paths with no relation give an empty result,
// which also fails.
bool IsUnder(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

TEST(RuntimeStoreOwnership, TwoHeadlessRuntimesHaveSeparateStores) {
    Headless first;
    // Held by pointer so that the newer runtime can be destroyed while the older one lives on.
    auto second = std::make_unique<Headless>();
    EXPECT_NE(first.GetStore().Path(), second->GetStore().Path());

    first.GetStore().SetInt("Level", 2);
    ASSERT_TRUE(first.GetStore().Save());
    second->GetStore().SetString("board", "Wood");
    EXPECT_FALSE(second->GetStore().HasKey("Level"));
    EXPECT_FALSE(first.GetStore().HasKey("board"));

    // The facade follows the newest runtime, as Runtime::Current() does, and falls back when it goes.
    EXPECT_EQ(&Store::Current(), &second->GetStore());
    second.reset();
    EXPECT_EQ(&Store::Current(), &first.GetStore());
    EXPECT_EQ(Store::Current().GetInt("Level"), 2);
}

TEST(RuntimeStoreOwnership, HeadlessStoreIsInATemporaryFolderThatGoesWithIt) {
    // Created before the runtime so that it also records errors logged while the runtime is being
    // destroyed.
    LogCapture log;
    fs::path file;
    {
        Headless runtime;
        file = runtime.GetStore().Path();
        EXPECT_TRUE(runtime.GetStore().IsPersistent());
        EXPECT_TRUE(IsUnder(file, fs::temp_directory_path())) << file;
        EXPECT_NE(file, Store::DefaultPath("chess3d", "CHESS3D_DATA_DIR"));
        runtime.GetStore().SetInt("Level", 3);
        ASSERT_TRUE(runtime.GetStore().Save());
        EXPECT_TRUE(fs::exists(file));
        // Written after the last save: the runtime commits it on its way out, before the folder goes.
        runtime.GetStore().SetInt("Level", 4);
    }
    EXPECT_FALSE(fs::exists(file.parent_path())) << file;
    EXPECT_TRUE(log.Errors().empty()) << "the last commit failed: the folder went first";
}

// The writer's scope ends before the reader opens the same file, so the values can only have come
// from disk.
TEST_F(RuntimeStore, DataSavedOnAPassedPathIsReadByTheNextRuntime) {
    {
        Headless writer({1080, 1920}, file);
        writer.GetStore().SetInt("Level", 5);
        writer.GetStore().SetString("Saved game 0", "Quick");
        ASSERT_TRUE(writer.GetStore().Save());
    }
    // A file the test passed is the test's: it stays when the runtime goes.
    ASSERT_TRUE(fs::exists(file));
    Headless reader({1080, 1920}, file);
    EXPECT_EQ(reader.GetStore().Path(), file);
    EXPECT_EQ(reader.GetStore().GetInt("Level"), 5);
    EXPECT_EQ(reader.GetStore().GetString("Saved game 0"), "Quick");
}

TEST(RuntimeStoreOwnership, RuntimeGivenNoFileKeepsItsStoreInMemory) {
    Runtime runtime;
    Store& store = runtime.GetStore();
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.Path().empty());
    store.SetInt("Level", 2);
    // A step and a shutdown leave no write pending even though there is no file, and the store
    // stays readable after Shutdown.
    runtime.Step(1.0 / 60);
    runtime.Shutdown();
    EXPECT_EQ(store.GetInt("Level"), 2);
    EXPECT_FALSE(store.HasPendingWrites());
}

TEST(RuntimeStoreOwnership, NoRuntimeNoCurrentStore) {
    // The check needs a process with no living runtime, so one left over from an earlier test
    // stops it here.
    ASSERT_EQ(Runtime::CurrentOrNull(), nullptr);
    EXPECT_THROW(Store::Current(), std::logic_error);
}
