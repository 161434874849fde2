#include "engine/store/Store.h"
#include "StoreFiles.h"
#include "StoreFolderTest.h"
#include "engine/util/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

using StoreTest = StoreFolderTest;

// What a second, independent connection finds in the file: the committed state only.
std::optional<std::int32_t> CommittedInt(const fs::path& path, const std::string& key) {
    Store other(path);
    if (!other.HasKey(key)) return std::nullopt;
    return other.GetInt(key, -1);
}

using Value = std::variant<std::int32_t, std::string>;

struct Entry {
    std::string key;
    Value value;
};

void Put(Store& store, const Entry& entry) {
    if (const auto* number = std::get_if<std::int32_t>(&entry.value))
        store.SetInt(entry.key, *number);
    else
        store.SetString(entry.key, std::get<std::string>(entry.value));
}

void ExpectHolds(const Store& store, const Entry& entry) {
    SCOPED_TRACE("key " + entry.key);
    ASSERT_TRUE(store.HasKey(entry.key));
    if (const auto* number = std::get_if<std::int32_t>(&entry.value))
        EXPECT_EQ(store.GetInt(entry.key, 12345), *number);
    else
        EXPECT_EQ(store.GetString(entry.key, "default"), std::get<std::string>(entry.value));
}

const std::vector<Entry>& AwkwardEntries() {
    static const std::vector<Entry> entries = {
        {"Level", 3},
        {"Old Unlocked", 1},
        {"Saved games count", 0},
        {"negative", -1},
        {"smallest", std::numeric_limits<std::int32_t>::min()},
        {"largest", std::numeric_limits<std::int32_t>::max()},
        {"board", std::string("Wooden")},
        {"Saved game 0", std::string("Quick")},
        {"empty string", std::string()},
        {"", std::string("the empty key is a key too")},
        {"Board Save 23.12.2026 07:55:01 move 0", std::string("e2 e4")},
        {"unicode ♞ ключ", std::string("значение ♜")},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
        // Outside text must stay data: none of this may run as SQL.
        {"'; DROP TABLE entries; --", std::string("x'); DELETE FROM entries; --")},
        {"\" OR 1=1 --", std::string("' OR '1'='1")},
        {"Board Save Robert'); DROP TABLE entries;-- Exists", 1},
        {"semi;colon", std::string("a;b;c")},
        {"%_* wildcards ?1 :name @p $x", std::string("?2")},
    };
    return entries;
}

} // namespace

TEST_F(StoreTest, ValuesOfBothTypesSurviveReopening) {
    {
        Store store(file);
        for (const Entry& entry : AwkwardEntries()) Put(store, entry);
        EXPECT_TRUE(store.Save());
    }
    Store reopened(file);
    for (const Entry& entry : AwkwardEntries()) ExpectHolds(reopened, entry);
    // Text that looks like SQL matched no other key.
    EXPECT_FALSE(reopened.HasKey("x' OR '1'='1"));
    EXPECT_FALSE(reopened.HasKey("%"));
}

TEST_F(StoreTest, AbsentKeysGiveTheDefault) {
    Store store(file);
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_EQ(store.GetInt("Level", 1), 1);
    EXPECT_EQ(store.GetInt("Saved games count"), 0);
    EXPECT_EQ(store.GetString("board"), "");
    EXPECT_EQ(store.GetString("board", "Classic"), "Classic");
}

// A key holds one type; reading it as the other gives the default, pending or saved.
TEST_F(StoreTest, ReadingAKeyAsTheOtherTypeGivesTheDefault) {
    for (const bool reopen : {false, true}) {
        SCOPED_TRACE(reopen ? "saved and reopened" : "pending");
        fs::remove(file);
        auto store = std::make_unique<Store>(file);
        store->SetInt("number", 7);
        store->SetString("text", "7");
        if (reopen) {
            store.reset();
            store = std::make_unique<Store>(file);
        }
        EXPECT_EQ(store->GetString("number", "def"), "def");
        EXPECT_EQ(store->GetInt("text", -5), -5);
        EXPECT_TRUE(store->HasKey("number"));
        EXPECT_TRUE(store->HasKey("text"));

        // Setting the other type replaces value and type.
        store->SetString("number", "now text");
        store->SetInt("text", 8);
        if (reopen) {
            store.reset();
            store = std::make_unique<Store>(file);
        }
        EXPECT_EQ(store->GetInt("number", -1), -1);
        EXPECT_EQ(store->GetString("number"), "now text");
        EXPECT_EQ(store->GetInt("text"), 8);
        EXPECT_EQ(store->GetString("text", "def"), "def");
    }
}

TEST_F(StoreTest, ReadsSeePendingWritesThatTheFileDoesNotHoldYet) {
    Store store(file);
    store.SetInt("Level", 2);
    ASSERT_TRUE(store.Save());

    store.SetInt("Level", 3);
    store.DeleteKey("never there");
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_EQ(store.GetInt("Level"), 3);
    EXPECT_EQ(CommittedInt(file, "Level"), 2);

    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(CommittedInt(file, "Level"), 3);
}

TEST_F(StoreTest, DeleteKeyRemovesOnlyThatKey) {
    {
        Store store(file);
        store.SetInt("Board Save A Exists", 1);
        store.SetString("Board Save A move 0", "e2 e4");
        store.SetInt("Level", 4);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("Board Save A Exists");
        store.DeleteKey("Board Save A move 0");
        store.DeleteKey("absent key");
        EXPECT_FALSE(store.HasKey("Board Save A Exists"));
        EXPECT_EQ(store.GetString("Board Save A move 0", "gone"), "gone");
        ASSERT_TRUE(store.Save());
    }
    Store reopened(file);
    EXPECT_FALSE(reopened.HasKey("Board Save A Exists"));
    EXPECT_FALSE(reopened.HasKey("Board Save A move 0"));
    EXPECT_EQ(reopened.GetInt("Level"), 4);

    // Deleted and set again before a save: the last word counts.
    reopened.DeleteKey("Level");
    reopened.SetInt("Level", 5);
    ASSERT_TRUE(reopened.Save());
    EXPECT_EQ(CommittedInt(file, "Level"), 5);
}

TEST_F(StoreTest, DeleteAllRemovesSavedAndPendingKeysButNotLaterWrites) {
    {
        Store store(file);
        store.SetInt("Level", 5);
        store.SetString("board", "Marble");
        ASSERT_TRUE(store.Save());
        store.SetInt("Old Unlocked", 3);

        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("Level"));
        EXPECT_FALSE(store.HasKey("board"));
        EXPECT_FALSE(store.HasKey("Old Unlocked"));
        EXPECT_EQ(store.GetInt("Level", 1), 1);
        // Until saved, the file keeps everything.
        EXPECT_EQ(CommittedInt(file, "Level"), 5);

        store.SetInt("Level", 1);
        ASSERT_TRUE(store.Save());
    }
    Store reopened(file);
    EXPECT_EQ(reopened.GetInt("Level", -1), 1);
    EXPECT_FALSE(reopened.HasKey("board"));
    EXPECT_FALSE(reopened.HasKey("Old Unlocked"));
}

TEST_F(StoreTest, ClosingSavesPendingWrites) {
    {
        Store store(file);
        store.SetString("board", "Glass");
        store.DeleteKey("board");
        store.SetString("board", "Stone");
    }
    Store reopened(file);
    EXPECT_EQ(reopened.GetString("board"), "Stone");
}

// Saving must not wait for the player to stop: Tick saves a second after the last write, and at
// the latest a few seconds after the first one even while writes keep coming.
TEST_F(StoreTest, TickSavesOnceWritesHaveStoppedForASecond) {
    Store store(file);
    store.Tick(10.0);
    store.SetInt("Level", 2);
    store.Tick(10.0);
    store.Tick(10.5);
    store.SetInt("Level", 3); // restarts the wait
    store.Tick(11.0);
    store.Tick(11.9);
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_EQ(CommittedInt(file, "Level"), std::nullopt);
    store.Tick(12.0);
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(CommittedInt(file, "Level"), 3);
}

TEST_F(StoreTest, TickSavesSteadyWritesWithinTheLongestWait) {
    Store store(file);
    double now = 0;
    for (int frame = 0; now < Store::LongestPendingSeconds - 0.1; ++frame, now += 0.25) {
        store.SetInt("frame", frame);
        store.Tick(now);
        ASSERT_TRUE(store.HasPendingWrites()) << "saved early at " << now;
    }
    for (; now <= Store::LongestPendingSeconds + 0.25 && store.HasPendingWrites(); now += 0.25) {
        store.SetInt("frame", 99);
        store.Tick(now);
    }
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(CommittedInt(file, "frame"), 99);
}

// A clock that starts at 0 again must not make it save at once, nor never.
TEST_F(StoreTest, TickToleratesAClockThatStartsAgain) {
    Store store(file);
    store.SetInt("Level", 2);
    store.Tick(500.0);
    store.Tick(0.0);
    store.Tick(0.5);
    EXPECT_TRUE(store.HasPendingWrites());
    store.Tick(1.0);
    EXPECT_FALSE(store.HasPendingWrites());
}

// A store given no file lives in memory by design: it works and, unlike a failed open, says nothing.
TEST_F(StoreTest, StoreWithoutAFileLivesInMemoryQuietly) {
    LogCapture log;
    Store store;
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.Path().empty());
    store.SetInt("Level", 4);
    store.SetString("board", "Wood");
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(store.GetInt("Level"), 4);
    EXPECT_EQ(store.GetString("board"), "Wood");
    store.DeleteAll();
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(StoreTest, DefaultPathFollowsTheEnvironment) {
    struct Case {
        const char* dataDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "/home/ann", "/home/ann/.local/share/tinyapp/store.sqlite"},
        {nullptr, "/data", "/home/ann", "/data/tinyapp/store.sqlite"},
        {nullptr, "", "/home/ann", "/home/ann/.local/share/tinyapp/store.sqlite"},
        // A relative XDG_DATA_HOME is invalid and ignored.
        {nullptr, "relative/dir", "/home/ann", "/home/ann/.local/share/tinyapp/store.sqlite"},
        {"/tmp/c3d", "/data", "/home/ann", "/tmp/c3d/store.sqlite"},
        {"", "/data", "/home/ann", "/data/tinyapp/store.sqlite"},
    };
    const char* names[] = {"TINYAPP_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* value = std::getenv(names[i])) saved[i] = value;

    for (const Case& c : cases) {
        const char* values[] = {c.dataDir, c.xdg, c.home};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                setenv(names[i], values[i], 1);
            else
                unsetenv(names[i]);
        }
        EXPECT_EQ(Store::DefaultPath("tinyapp", "TINYAPP_DATA_DIR"), fs::path(c.expected))
            << "TINYAPP_DATA_DIR=" << (c.dataDir ? c.dataDir : "(unset)")
            << " XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)");
    }
    // Without a variable of its own, an application's store is under the XDG folder.
    setenv("TINYAPP_DATA_DIR", "/tmp/c3d", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Store::DefaultPath("tinyapp"), fs::path("/data/tinyapp/store.sqlite"));
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

// The name becomes a folder under the user's data folder: it may not point anywhere else.
TEST_F(StoreTest, DefaultPathRefusesANameThatIsNotOneFolder) {
    const std::string names[] = {"", ".", "..", "../elsewhere", "a/b", "/etc", "back\\slash", {"nul\0x", 5}};
    for (const std::string& name : names)
        EXPECT_THROW(Store::DefaultPath(name), std::invalid_argument) << name;
    EXPECT_NO_THROW(Store::DefaultPath("my game.v2"));
}

TEST_F(StoreTest, OpeningCreatesTheFolder) {
    const fs::path nested = folder / "a" / "b" / "chess3d" / "store.sqlite";
    {
        Store store(nested);
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("Level", 2);
    }
    EXPECT_TRUE(fs::exists(nested));
    EXPECT_EQ(CommittedInt(nested, "Level"), 2);
}

namespace {

// A sound store big enough to span many pages, with a run of its pages overwritten.
void MakeCorruptStore(const fs::path& path) {
    {
        Store store(path);
        for (int i = 0; i < 2000; ++i) store.SetString("key " + std::to_string(i), std::string(200, 'v'));
    }
    std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 40000u);
    for (std::size_t i = 8192; i < 8192 + 16384; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
    WriteBytes(path, bytes);
}

// A sound store of several pages with its last bytes cut off: SQLite would read the missing end of
// the last page as zeros, and its own checks would still pass.
void MakeCutStore(const fs::path& path, std::size_t cut) {
    {
        Store store(path);
        for (int i = 0; i < 40; ++i) store.SetString("key " + std::to_string(i), std::string(300, 'v'));
    }
    const std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), cut);
    WriteBytes(path, bytes.substr(0, bytes.size() - cut));
}

} // namespace

// A damaged file is kept aside byte for byte, logged, and the game carries on with an empty store
// that it can save into.
TEST_F(StoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> make;
    };
    std::vector<Case> cases = {
        {"one byte", [](const fs::path& p) { WriteBytes(p, "x"); }},
        {"shorter than a page", [](const fs::path& p) { WriteBytes(p, std::string(511, '\0')); }},
        {"garbage", [](const fs::path& p) { WriteBytes(p, "this is not a database, just some text\n"); }},
        {"garbage past the header size",
         [](const fs::path& p) { WriteBytes(p, std::string(4096, '\x7f') + "tail"); }},
        {"another program's database",
         [](const fs::path& p) {
             MakeForeignDatabase(p, "CREATE TABLE prefs(name TEXT, v INT); INSERT INTO prefs VALUES('a', 1)");
         }},
        {"our marker with another layout",
         [](const fs::path& p) {
             MakeForeignDatabase(
                 p, "CREATE TABLE other(x); PRAGMA application_id=1664312435; PRAGMA user_version=1");
         }},
        {"the checked version without its checksums",
         [](const fs::path& p) {
             MakeForeignDatabase(p, "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value NOT NULL); "
                                    "PRAGMA application_id=1664312435; PRAGMA user_version=2");
         }},
        {"a store version we do not know",
         [](const fs::path& p) {
             MakeForeignDatabase(p, "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value NOT NULL); "
                                    "PRAGMA application_id=1664312435; PRAGMA user_version=9");
         }},
        {"corrupt pages", [](const fs::path& p) { MakeCorruptStore(p); }},
    };
    // Every cut up to one page: the edges of SQLite's own sizes and a spread between them.
    for (std::size_t cut : {1, 2, 100, 511, 512, 513, 1000, 1023, 1024, 2047, 2048, 3000, 4000, 4094, 4095})
        cases.push_back({"tail cut by " + std::to_string(cut) + " bytes",
                         [cut](const fs::path& p) { MakeCutStore(p, cut); }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.make(file);
        if (::testing::Test::HasFatalFailure()) return;
        const std::string original = ReadBytes(file);

        LogCapture log;
        {
            Store store(file);
            EXPECT_TRUE(store.IsPersistent());
            if (!store.MovedAside()) {
                ADD_FAILURE() << "not moved aside";
                continue; // the other cases still run
            }
            const fs::path aside = *store.MovedAside();
            EXPECT_EQ(aside.parent_path(), folder);
            EXPECT_EQ(aside.filename().string().rfind("store.sqlite.damaged-", 0), 0u) << aside;
            EXPECT_EQ(ReadBytes(aside), original);
            EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
            EXPECT_TRUE(log.Contains(LogLevel::Error, aside.string()));

            EXPECT_FALSE(store.HasKey("key 0"));
            store.SetInt("Level", 2);
            EXPECT_TRUE(store.Save());
        }
        Store reopened(file);
        EXPECT_FALSE(reopened.MovedAside().has_value());
        EXPECT_EQ(reopened.GetInt("Level"), 2);
    }
}

TEST_F(StoreTest, SecondDamagedFileDoesNotOverwriteTheFirstOneSetAside) {
    std::vector<fs::path> asides;
    for (const char* garbage : {"first garbage", "second garbage"}) {
        WriteBytes(file, garbage);
        Store store(file);
        ASSERT_TRUE(store.MovedAside().has_value());
        asides.push_back(*store.MovedAside());
    }
    ASSERT_NE(asides[0], asides[1]);
    EXPECT_EQ(ReadBytes(asides[0]), "first garbage");
    EXPECT_EQ(ReadBytes(asides[1]), "second garbage");
}

// A file that cannot be opened is not ours to move: it stays where it is, and the run goes on in
// memory with a clear error.
TEST_F(StoreTest, UnopenablePathLeavesTheFileAloneAndRunsInMemory) {
    struct Case {
        const char* name;
        fs::path path;
        void (*make)(const fs::path& folder);
    };
    const Case cases[] = {
        {"a folder where the file should be", "store.sqlite",
         [](const fs::path& f) { fs::create_directories(f / "store.sqlite" / "inside"); }},
        {"a file where the folder should be", "blocker/store.sqlite",
         [](const fs::path& f) { WriteBytes(f / "blocker", "I am a file"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.make(folder);
        LogCapture log;
        Store store(folder / c.path);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_FALSE(store.MovedAside().has_value());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "progress will not be kept"));
        store.SetInt("Level", 3);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(store.GetInt("Level"), 3);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1)
            << "nothing was moved or created";
    }
}

// A save that fails must say so and lose nothing: the writes stay pending and readable, and the
// log says it once rather than every frame.
TEST_F(StoreTest, FailedSaveKeepsTheWritesPending) {
    Store store(file);
    store.SetInt("Level", 2);
    ASSERT_TRUE(store.Save());
    // Removing the file under an open connection makes every later commit fail.
    fs::remove(file);

    LogCapture log;
    store.SetInt("Level", 3);
    store.SetString("board", "Wood");
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_EQ(store.GetInt("Level"), 3);
    EXPECT_EQ(store.GetString("board"), "Wood");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "stay pending"));

    for (double now = 0; now < 5; now += 0.1) store.Tick(now);
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_EQ(log.Errors().size(), 1u);
}
