#include "StoreFiles.h"
#include "StoreFolderTest.h"
#include "engine/store/Store.h"
#include "engine/util/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

using StoreChecksumTest = StoreFolderTest;

// The byte offset of the only occurrence of `needle` in the file.
std::size_t OnlyOffsetOf(const std::string& bytes, const std::string& needle) {
    const std::size_t at = bytes.find(needle);
    EXPECT_NE(at, std::string::npos) << "value not found in the file";
    EXPECT_EQ(bytes.find(needle, at + 1), std::string::npos) << "value found twice in the file";
    return at;
}

std::optional<std::int64_t> PragmaOf(const fs::path& path, const std::string& pragma) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::optional<std::int64_t> result;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, ("PRAGMA " + pragma).c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        result = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// The integer is stored as four big-endian bytes for values of this size.
constexpr std::int32_t Number = 0x12345678;
const std::string NumberBytes("\x12\x34\x56\x78", 4);
const std::string Text = "Saved game: e2 e4, e7 e5, g1 f3";

} // namespace

// SQLite's own checks pass a flipped bit inside a value: the value's checksum must not. Every bit
// of the integer and of the first bytes of the text is flipped in turn; the damaged key reads as
// absent with one error line naming it, and its neighbour is still served.
TEST_F(StoreChecksumTest, FlippedBitInAValueIsNeverServed) {
    struct Case {
        const char* key;
        std::string needle;
        std::size_t bytesToFlip;
    };
    const Case cases[] = {{"Level", NumberBytes, 4}, {"Saved game 0", Text, 6}};
    for (const Case& c : cases) {
        for (std::size_t bit = 0; bit < 8 * c.bytesToFlip; ++bit) {
            SCOPED_TRACE(std::string(c.key) + " bit " + std::to_string(bit));
            fs::remove(file);
            {
                Store store(file);
                store.SetInt("Level", Number);
                store.SetString("Saved game 0", Text);
                store.SetString("neighbour", "kept");
            }
            std::string bytes = ReadBytes(file);
            const std::size_t at = OnlyOffsetOf(bytes, c.needle) + bit / 8;
            ASSERT_LT(at, bytes.size());
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << (bit % 8)));
            WriteBytes(file, bytes);

            LogCapture log;
            Store store(file);
            EXPECT_FALSE(store.MovedAside().has_value());
            EXPECT_FALSE(store.HasKey(c.key));
            EXPECT_EQ(store.GetInt(c.key, -7), -7);
            EXPECT_EQ(store.GetString(c.key, "default"), "default");
            EXPECT_EQ(store.GetString("neighbour"), "kept");
            ASSERT_EQ(log.Errors().size(), 1u);
            EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("\"") + c.key + "\""));

            // Writing the key again replaces the damaged value.
            store.SetInt(c.key, 5);
            ASSERT_TRUE(store.Save());
            EXPECT_EQ(Store(file).GetInt(c.key), 5);
        }
    }
}

// A file written before values had checksums opens, serves its values, and is rewritten with
// checksums on its first save, after which a damaged value in it is caught too.
TEST_F(StoreChecksumTest, OldFileKeepsItsValuesAndGainsChecksumsOnItsFirstSave) {
    MakeForeignDatabase(file,
                        "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                        "PRAGMA application_id=1664312435; PRAGMA user_version=1;"
                        "INSERT INTO entries VALUES('Level', 305419896), ('board', 'Wooden'),"
                        "('empty', ''), ('too big', 9999999999);");
    if (HasFatalFailure()) return;
    {
        LogCapture log;
        Store store(file);
        EXPECT_FALSE(store.MovedAside().has_value()) << ::testing::PrintToString(log.Errors());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("Level"), Number);
        EXPECT_EQ(store.GetString("board"), "Wooden");
        EXPECT_TRUE(store.HasKey("empty"));
        EXPECT_FALSE(store.HasKey("too big")); // no 32-bit integer: never served, as before
        EXPECT_TRUE(store.HasPendingWrites());
        EXPECT_EQ(PragmaOf(file, "user_version"), 1) << "nothing is written before a save";
        store.SetInt("Unlocked", 4);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasPendingWrites());
        EXPECT_EQ(store.GetInt("Level"), Number);
    }
    EXPECT_EQ(PragmaOf(file, "user_version"), 2);
    {
        Store reopened(file);
        EXPECT_FALSE(reopened.HasPendingWrites());
        EXPECT_EQ(reopened.GetInt("Level"), Number);
        EXPECT_EQ(reopened.GetString("board"), "Wooden");
        EXPECT_EQ(reopened.GetString("empty", "x"), "");
        EXPECT_EQ(reopened.GetInt("Unlocked"), 4);
        EXPECT_FALSE(reopened.HasKey("too big"));
    }

    std::string bytes = ReadBytes(file);
    const std::size_t at = OnlyOffsetOf(bytes, "Wooden");
    ASSERT_LT(at, bytes.size());
    bytes[at] ^= 0x01;
    WriteBytes(file, bytes);
    LogCapture log;
    Store damaged(file);
    EXPECT_FALSE(damaged.HasKey("board"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"board\""));
    EXPECT_EQ(damaged.GetInt("Level"), Number);
}

// An old file that cannot be rewritten (read only) keeps serving its values and its upgrade
// stays pending, like any other write that fails.
TEST_F(StoreChecksumTest, OldFileThatCannotBeRewrittenIsStillRead) {
    MakeForeignDatabase(file,
                        "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                        "PRAGMA application_id=1664312435; PRAGMA user_version=1;"
                        "INSERT INTO entries VALUES('Level', 3);");
    if (HasFatalFailure()) return;
    Store store(file);
    fs::remove(file); // every later commit fails
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_EQ(store.GetInt("Level"), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "stay pending"));
}
