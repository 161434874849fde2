#include "engine/store/Store.h"

#include "engine/core/Runtime.h"
#include "engine/store/EntryChecksum.h"
#include "engine/util/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Engine {

namespace {

// Marks a database as ours ("c3ds"), so another program's database is not taken for a store.
constexpr int ApplicationId = 0x63336473;
// 2 keeps a checksum beside each value; 1 had none, and is rewritten as 2 on its first save.
constexpr int SchemaVersion = 2;
constexpr int UncheckedVersion = 1;
constexpr const char* EntriesLayout =
    "(key TEXT PRIMARY KEY NOT NULL, value NOT NULL, checksum INTEGER NOT NULL) WITHOUT ROWID";
// Never a CRC-32: what an old value that no reader could take (not a 32-bit integer, not text)
// gets when its file is upgraded, so it keeps reading as absent.
constexpr std::int64_t NoChecksum = -1;
constexpr int BusyTimeoutMs = 2000;

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

void Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Runs a statement that returns one integer (a pragma); nullopt on error.
std::optional<std::int64_t> QueryInt(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
    std::optional<std::int64_t> result;
    if (sqlite3_step(statement) == SQLITE_ROW) result = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return result;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

std::string_view ValueText(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

bool IsInt32(std::int64_t number) {
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

// entry_checksum(key, value) in SQL, for the upgrade of an old file in one statement; NULL for a
// value that is neither a 32-bit integer nor text.
void EntryChecksumFunction(sqlite3_context* context, int, sqlite3_value** args) {
    const std::string_view key = ValueText(args[0]);
    switch (sqlite3_value_type(args[1])) {
    case SQLITE_INTEGER: {
        const std::int64_t number = sqlite3_value_int64(args[1]);
        if (IsInt32(number))
            sqlite3_result_int64(context, EntryChecksum(key, static_cast<std::int32_t>(number)));
        else
            sqlite3_result_null(context);
        return;
    }
    case SQLITE_TEXT:
        sqlite3_result_int64(context, EntryChecksum(key, ValueText(args[1])));
        return;
    default:
        sqlite3_result_null(context);
    }
}

// How big the file is now, 0 when it is missing or cannot be asked.
std::uintmax_t FileSize(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

} // namespace

Store::Store(std::filesystem::path file) : path(std::move(file)) {
    if (path.empty())
        OpenInMemory();
    else
        Open();
}

Store::~Store() {
    if (HasPendingWrites()) Save();
    Close();
}

void Store::Open() {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path().empty() ? "." : path.parent_path(), error);
    if (error) {
        Log::Error("Store: cannot create the folder of " + path.string() + " (" + error.message() +
                   "); progress will not be kept this run");
        OpenInMemory();
        return;
    }
    std::string reason;
    bool damaged = false;
    if (TryOpenFile(reason, damaged)) return;
    Close();
    if (!damaged) {
        Log::Error("Store: cannot open " + path.string() + " (" + reason +
                   "); the file is left as it is and progress will not be kept this run");
        OpenInMemory();
        return;
    }
    std::string moveError;
    if (!MoveAside(moveError)) {
        Log::Error("Store: " + path.string() + " is damaged (" + reason + ") and could not be moved aside (" +
                   moveError + "); the file is left as it is and progress will not be kept this run");
        OpenInMemory();
        return;
    }
    Log::Error("Store: " + path.string() + " is damaged (" + reason + "); moved it to " +
               movedAside->string() + " and started an empty store");
    if (!TryOpenFile(reason, damaged)) {
        Close();
        Log::Error("Store: cannot create a new store at " + path.string() + " (" + reason +
                   "); progress will not be kept this run");
        OpenInMemory();
    }
}

// Opens the file and checks it is a sound store of ours, creating the schema in a new file.
// `damaged` tells a file that is there but not ours or corrupt from one that cannot be opened.
bool Store::TryOpenFile(std::string& reason, bool& damaged) {
    damaged = false;
    fileVersion = SchemaVersion;
    upgradePending = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        reason = db ? sqlite3_errmsg(db) : "out of memory";
        return false;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);

    // The first read of the file tells a non-database apart; quick_check finds corrupt pages.
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    std::string verdict;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            verdict = text ? text : "no verdict";
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_OK) {
        reason = LastError();
        const int primary = rc & 0xff;
        damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
        return false;
    }
    if (verdict != "ok") {
        // One log line: the check lists its findings on several.
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        if (verdict.size() > 200) verdict = verdict.substr(0, 200) + "...";
        reason = "integrity check: " + verdict;
        damaged = true;
        return false;
    }

    // SQLite reads a missing end of its last page as zeros and its checks still pass, so a file cut
    // short would serve a value with its tail zeroed. Asked after the first read, which has rolled
    // back any transaction a crash interrupted.
    const auto pageSize = QueryInt(db, "PRAGMA page_size");
    const std::uintmax_t size = FileSize(path);
    if (pageSize && *pageSize > 0 && size % static_cast<std::uintmax_t>(*pageSize) != 0) {
        reason = std::to_string(size) + " bytes is not a whole number of its " + std::to_string(*pageSize) +
                 "-byte pages: the file was cut short";
        damaged = true;
        return false;
    }

    // DELETE journal with FULL sync: a returned COMMIT is on disk, and the store stays one file.
    if (!Exec("PRAGMA journal_mode=DELETE") || !Exec("PRAGMA synchronous=FULL")) {
        reason = LastError();
        return false;
    }

    const auto applicationId = QueryInt(db, "PRAGMA application_id");
    const auto version = QueryInt(db, "PRAGMA user_version");
    const auto objects = QueryInt(db, "SELECT count(*) FROM sqlite_schema");
    if (!applicationId || !version || !objects) {
        reason = LastError();
        return false;
    }
    if (*applicationId == 0 && *version == 0 && *objects == 0) {
        const bool created = Exec("BEGIN IMMEDIATE") &&
                             Exec(std::string("CREATE TABLE entries") + EntriesLayout) &&
                             Exec("PRAGMA application_id=" + std::to_string(ApplicationId)) &&
                             Exec("PRAGMA user_version=" + std::to_string(SchemaVersion)) && Exec("COMMIT");
        if (!created) {
            reason = LastError();
            return false;
        }
    } else if (*applicationId != ApplicationId) {
        reason = "not one of our stores: another program's database";
        damaged = true;
        return false;
    } else if (*version == UncheckedVersion) {
        fileVersion = UncheckedVersion;
        upgradePending = true;
    } else if (*version != SchemaVersion) {
        reason = "unknown store version " + std::to_string(*version);
        damaged = true;
        return false;
    }
    if (sqlite3_create_function(db, "entry_checksum", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                EntryChecksumFunction, nullptr, nullptr) != SQLITE_OK ||
        !Prepare()) {
        reason = "wrong layout: " + LastError();
        damaged = true;
        return false;
    }
    persistent = true;
    // Kept open so the saved progress can still be read; each failing Save will say so too.
    if (sqlite3_db_readonly(db, "main") == 1)
        Log::Error("Store: " + path.string() + " can only be read; changes will not be kept this run");
    return true;
}

void Store::OpenInMemory() {
    persistent = false;
    fileVersion = SchemaVersion;
    upgradePending = false;
    const bool opened =
        sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        Exec(std::string("CREATE TABLE entries") + EntriesLayout) && Prepare();
    if (!opened) {
        // Pending changes still serve reads; only Save will report the failure.
        Log::Error("Store: cannot even open a store in memory: " + LastError());
        Close();
    }
}

// An old file is only read until its first save upgrades it, so it gets no write statements.
bool Store::Prepare() {
    const auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    };
    if (fileVersion == UncheckedVersion)
        return prepare("SELECT value, NULL FROM entries WHERE key = ?1", &selectStatement);
    return prepare("SELECT value, checksum FROM entries WHERE key = ?1", &selectStatement) &&
           prepare("INSERT INTO entries(key, value, checksum) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value, checksum = excluded.checksum",
                   &upsertStatement) &&
           prepare("DELETE FROM entries WHERE key = ?1", &deleteStatement);
}

void Store::FinalizeStatements() {
    for (sqlite3_stmt** statement : {&selectStatement, &upsertStatement, &deleteStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

void Store::Close() {
    FinalizeStatements();
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

// Rewrites an old file's entries with their checksums, inside the caller's transaction.
bool Store::Upgrade() {
    FinalizeStatements();
    fileVersion = SchemaVersion;
    return Exec(std::string("CREATE TABLE entries_checked") + EntriesLayout) &&
           Exec("INSERT INTO entries_checked SELECT key, value, coalesce(entry_checksum(key, value), " +
                std::to_string(NoChecksum) + ") FROM entries") &&
           Exec("DROP TABLE entries") && Exec("ALTER TABLE entries_checked RENAME TO entries") &&
           Exec("PRAGMA user_version=" + std::to_string(SchemaVersion)) && Prepare();
}

// Renames the file, and any journal SQLite left beside it (which belongs to the old file and must
// not be replayed into the new one), to "<name>.damaged-<UTC time>".
bool Store::MoveAside(std::string& error) {
    const std::string base = path.string() + ".damaged-" + UtcStamp();
    std::filesystem::path target = base;
    for (int n = 2; std::filesystem::exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code code;
    std::filesystem::rename(path, target, code);
    if (code) {
        error = code.message();
        return false;
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::filesystem::path sibling = path.string() + suffix;
        if (std::filesystem::exists(sibling, code))
            std::filesystem::rename(sibling, target.string() + suffix, code);
    }
    movedAside = target;
    return true;
}

const Store::Value* Store::Pending(std::string_view key) const {
    const auto found = pending.find(key);
    return found == pending.end() ? nullptr : &found->second;
}

Store::Value Store::Read(std::string_view key) const {
    if (const Value* value = Pending(key)) return *value;
    if (clearAll || !selectStatement) return {};
    sqlite3_reset(selectStatement);
    Bind(selectStatement, 1, key);
    Value value;
    const int rc = sqlite3_step(selectStatement);
    if (rc == SQLITE_ROW) {
        std::optional<std::uint32_t> checksum;
        switch (sqlite3_column_type(selectStatement, 0)) {
        case SQLITE_INTEGER: {
            const std::int64_t number = sqlite3_column_int64(selectStatement, 0);
            if (IsInt32(number)) {
                value = static_cast<std::int32_t>(number);
                checksum = EntryChecksum(key, static_cast<std::int32_t>(number));
            }
            break;
        }
        case SQLITE_TEXT: {
            const std::string_view text = ColumnText(selectStatement, 0);
            value = std::string(text);
            checksum = EntryChecksum(key, text);
            break;
        }
        default:
            break;
        }
        // An old file's values have no checksum to compare until their first save gives them one.
        const bool checked = fileVersion == UncheckedVersion ||
                             (checksum && sqlite3_column_type(selectStatement, 1) == SQLITE_INTEGER &&
                              sqlite3_column_int64(selectStatement, 1) == *checksum);
        if (!checked || std::holds_alternative<std::monostate>(value)) {
            value = std::monostate{};
            ReportDamagedKey(key);
        }
    } else if (rc != SQLITE_DONE) {
        Log::Error("Store: reading key " + Quoted(key) + " from " + Where() + " failed: " + LastError());
    }
    sqlite3_reset(selectStatement);
    sqlite3_clear_bindings(selectStatement);
    return value;
}

// Once per key and run: a game that asks for the key again and again logs one line.
void Store::ReportDamagedKey(std::string_view key) const {
    if (reportedKeys.find(key) != reportedKeys.end()) return;
    reportedKeys.emplace(key);
    Log::Error("Store: the value of key " + Quoted(key) + " in " + Where() +
               " is damaged (it fails its check); reading it as absent");
}

std::int32_t Store::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const Value value = Read(key);
    const auto* number = std::get_if<std::int32_t>(&value);
    return number ? *number : defaultValue;
}

std::string Store::GetString(std::string_view key, std::string_view defaultValue) const {
    Value value = Read(key);
    auto* text = std::get_if<std::string>(&value);
    return text ? std::move(*text) : std::string(defaultValue);
}

bool Store::HasKey(std::string_view key) const {
    return !std::holds_alternative<std::monostate>(Read(key));
}

void Store::Write(std::string_view key, Value value) {
    const auto found = pending.find(key);
    if (found != pending.end())
        found->second = std::move(value);
    else
        pending.emplace(std::string(key), std::move(value));
    ++writeCount;
}

void Store::SetInt(std::string_view key, std::int32_t value) {
    Write(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void Store::DeleteKey(std::string_view key) {
    Write(key, std::monostate{});
}

void Store::DeleteAll() {
    pending.clear();
    clearAll = true;
    ++writeCount;
}

bool Store::Save() {
    if (!HasPendingWrites()) return true;
    const auto step = [this](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    };
    const bool upgrading = upgradePending;
    bool saved = db && Exec("BEGIN IMMEDIATE");
    if (saved && upgrading) saved = Upgrade();
    if (saved && clearAll) saved = Exec("DELETE FROM entries");
    for (auto entry = pending.begin(); saved && entry != pending.end(); ++entry) {
        const auto& [key, value] = *entry;
        if (std::holds_alternative<std::monostate>(value)) {
            Bind(deleteStatement, 1, key);
            saved = step(deleteStatement);
            continue;
        }
        Bind(upsertStatement, 1, key);
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int64(upsertStatement, 2, *number);
            sqlite3_bind_int64(upsertStatement, 3, EntryChecksum(key, *number));
        } else {
            const std::string& text = std::get<std::string>(value);
            Bind(upsertStatement, 2, text);
            sqlite3_bind_int64(upsertStatement, 3, EntryChecksum(key, text));
        }
        saved = step(upsertStatement);
    }
    if (saved) saved = Exec("COMMIT");
    if (!saved) {
        const std::string error = db ? LastError() : "no database open";
        if (db && !sqlite3_get_autocommit(db)) Exec("ROLLBACK");
        if (upgrading) {
            // The rollback restored the old layout: read it as before.
            FinalizeStatements();
            fileVersion = UncheckedVersion;
            if (db && !Prepare()) Log::Error("Store: reading " + Where() + " again failed: " + LastError());
        }
        if (!lastSaveFailed)
            Log::Error("Store: saving " +
                       std::to_string(pending.size() + (clearAll ? 1 : 0) + (upgrading ? 1 : 0)) +
                       " changes to " + Where() + " failed (" + error +
                       "); they stay pending and will be tried again");
        lastSaveFailed = true;
        return false;
    }
    if (lastSaveFailed) Log::Info("Store: saving to " + Where() + " works again");
    if (upgrading) Log::Info("Store: " + Where() + " now keeps a checksum with each value");
    lastSaveFailed = false;
    upgradePending = false;
    pending.clear();
    clearAll = false;
    return true;
}

double Store::SecondsUntilTick(double realTimeSeconds) const {
    if (!HasPendingWrites()) return std::numeric_limits<double>::infinity();
    if (!tracking || writeCount != writeCountSeen) return 0;
    const double at = std::min(lastWriteAt + IdleSaveSeconds, firstPendingAt + LongestPendingSeconds);
    return std::max(0.0, at - realTimeSeconds);
}

void Store::Tick(double realTimeSeconds) {
    if (!HasPendingWrites()) {
        tracking = false;
        return;
    }
    // A write since the last frame, or a clock that restarted, starts the wait anew.
    if (!tracking || realTimeSeconds < firstPendingAt || realTimeSeconds < lastWriteAt) {
        tracking = true;
        firstPendingAt = realTimeSeconds;
        lastWriteAt = realTimeSeconds;
        writeCountSeen = writeCount;
    } else if (writeCount != writeCountSeen) {
        lastWriteAt = realTimeSeconds;
        writeCountSeen = writeCount;
    }
    if (realTimeSeconds - lastWriteAt < IdleSaveSeconds &&
        realTimeSeconds - firstPendingAt < LongestPendingSeconds)
        return;
    if (Save()) {
        tracking = false;
        return;
    }
    // Try again after another wait rather than every frame.
    firstPendingAt = realTimeSeconds;
    lastWriteAt = realTimeSeconds;
}

bool Store::Exec(const char* sql) {
    return db && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Store::Where() const {
    return path.empty() ? "the store in memory" : path.string();
}

std::string Store::LastError() const {
    return db ? sqlite3_errmsg(db) : "no database open";
}

Store& Store::Current() {
    return Runtime::Current().GetStore();
}

std::filesystem::path Store::DefaultPath(std::string_view appName, std::string_view folderVariable) {
    // The name becomes one folder: nothing in it may climb out or reach elsewhere.
    if (appName.empty() || appName == "." || appName == ".." ||
        appName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        throw std::invalid_argument("Store: \"" + std::string(appName) + "\" is not a plain folder name");
    const auto variable = [](std::string_view name) -> std::string {
        if (name.empty()) return "";
        const char* value = std::getenv(std::string(name).c_str());
        return value ? value : "";
    };
    const std::string dataDir = variable(folderVariable);
    if (!dataDir.empty()) return std::filesystem::path(dataDir) / "store.sqlite";
    // Relative XDG paths are invalid and ignored.
    const std::string xdg = variable("XDG_DATA_HOME");
    if (!xdg.empty() && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / appName / "store.sqlite";
    const std::string home = variable("HOME");
    return std::filesystem::path(home.empty() ? "." : home) / ".local" / "share" / appName / "store.sqlite";
}

} // namespace Engine
