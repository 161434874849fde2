#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The persistent key-value store: 32-bit integers and strings under string keys, in an SQLite file.
//
// A key holds one type at a time: setting it replaces value and type, and reading it as the other
// type gives the default, as an absent key does. Writes are held as pending changes that reads
// already see; Save applies all of them in one transaction, so after a crash the file holds either
// everything up to the last Save or everything up to the one before, never a mix. Pending changes
// are also saved when the scene changes, at quit, by Tick once writes have stopped for a second,
// and by the destructor. A failed Save logs an error and keeps the changes pending for the next try.
//
// A file that is not a database of ours (garbage, another program's database, corrupt, cut short
// so that its size is not a whole number of its pages) is renamed to "<name>.damaged-<UTC time>"
// with an error line, and the store starts empty in its place. Each value is kept with a checksum
// of its key and value; one that fails it reads as absent, with one error line naming the key. A
// file of the older layout without checksums is read as it is and rewritten with them on its
// first save (which HasPendingWrites counts as a pending change). A
// file that cannot be opened at all (no permission, a folder in the way) is left alone; the store
// then lives in memory for this run and says so in the log. A store given no file lives in memory
// by design, silently.
//
// Each runtime owns one (Runtime::GetStore); the frame loop commits it. Main thread only.
class Store {
public:
    // Tick saves once this much real time has passed without a new write ...
    static constexpr double IdleSaveSeconds = 1.0;
    // ... or this long after the first unsaved write, for a game that writes every frame.
    static constexpr double LongestPendingSeconds = 5.0;

    // Opens or creates the store at `file`, creating its folder; an empty path keeps it in memory.
    explicit Store(std::filesystem::path file = {});
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // True when every pending change is in the file (or there was none).
    bool Save();

    bool HasPendingWrites() const { return clearAll || upgradePending || !pending.empty(); }
    // Per-frame call with a clock that only moves forward (a clock that restarts is tolerated).
    void Tick(double realTimeSeconds);
    // Real seconds until Tick would save (0 when it would at once); infinity with nothing pending.
    double SecondsUntilTick(double realTimeSeconds) const;

    // Empty for a store in memory by design.
    const std::filesystem::path& Path() const { return path; }
    // False when the store lives in memory, by design or because the file could not be opened.
    bool IsPersistent() const { return persistent; }
    // Where a damaged file was moved to when this store opened, if it was.
    const std::optional<std::filesystem::path>& MovedAside() const { return movedAside; }

    // The current runtime's store: like Runtime::Current(), the newest live runtime wins.
    // std::logic_error when no runtime is running.
    static Store& Current();

    // Where an application keeps its store by default: $<folderVariable>/store.sqlite when that
    // variable is set and not empty, else $XDG_DATA_HOME/<appName>/store.sqlite (an absolute
    // XDG_DATA_HOME only), else ~/.local/share/<appName>/store.sqlite. std::invalid_argument for an
    // appName that is not a single plain folder name.
    static std::filesystem::path DefaultPath(std::string_view appName, std::string_view folderVariable = {});

private:
    using Value = std::variant<std::monostate, std::int32_t, std::string>; // monostate: deleted

    void Open();
    bool TryOpenFile(std::string& reason, bool& damaged);
    void OpenInMemory();
    void Close();
    bool Prepare();
    void FinalizeStatements();
    bool Upgrade();
    void ReportDamagedKey(std::string_view key) const;
    bool MoveAside(std::string& error);
    Value Read(std::string_view key) const;
    const Value* Pending(std::string_view key) const;
    void Write(std::string_view key, Value value);
    bool Exec(const char* sql);
    bool Exec(const std::string& sql) { return Exec(sql.c_str()); }
    std::string LastError() const;
    std::string Where() const;

    std::filesystem::path path;
    bool persistent = false;
    std::optional<std::filesystem::path> movedAside;
    sqlite3* db = nullptr;
    int fileVersion = 0;         // the layout of the open file's entries, set when it opens
    bool upgradePending = false; // an old layout, rewritten with checksums on the next Save
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;

    std::map<std::string, Value, std::less<>> pending;
    bool clearAll = false;
    mutable std::set<std::string, std::less<>> reportedKeys;
    bool lastSaveFailed = false;

    // Tick's view of the writes: a counter it compares between frames.
    std::uint64_t writeCount = 0;
    std::uint64_t writeCountSeen = 0;
    bool tracking = false;
    double lastWriteAt = 0;
    double firstPendingAt = 0;
};

} // namespace Engine
