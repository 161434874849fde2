#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Records what reaches the store's file, transaction by transaction, by tracing every SQLite
// connection opened while it lives (open the store after making it). A test may also act at the
// start of a chosen commit, before it lands: a child process that waits there to be killed shows
// what a kill at that moment leaves on disk. One at a time.
class StoreCommits {
public:
    // One row written: the key and its new value (integers as decimal text), or no value for a delete.
    struct Write {
        std::string key;
        std::optional<std::string> value;
        friend bool operator==(const Write&, const Write&) = default;
    };
    using Commit = std::vector<Write>;

    // Called with the number of earlier commits that wrote something, as a commit begins.
    std::function<void(int)> beforeCommit;

    StoreCommits() {
        Live() = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&StoreCommits::Install));
    }
    ~StoreCommits() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&StoreCommits::Install));
        Live() = nullptr;
    }
    StoreCommits(const StoreCommits&) = delete;
    StoreCommits& operator=(const StoreCommits&) = delete;

    // Within one save the store's own order rules; what is saved together is ours. A commit's writes
    // by key, to compare with a list written in any order.
    static Commit Sorted(Commit writes) {
        std::sort(writes.begin(), writes.end(), [](const Write& a, const Write& b) { return a.key < b.key; });
        return writes;
    }
    // The two saves of the saved-games worked example: 1. e4 e5 against the level-3 bot with the
    // player as White, saved as "Quick" into an empty list.
    static std::vector<Commit> WorkedExample() {
        return {Sorted({{"Board Save Quick Exists", "1"},
                        {"Board Save Quick Level", "3"},
                        {"Board Save Quick Player Is White", "1"},
                        {"Board Save Quick Moves Count", "2"},
                        {"Board Save Quick move 1", "e7 e5"},
                        {"Board Save Quick move 0", "e2 e4"}}),
                Sorted({{"Saved games count", "1"}, {"Saved game 0", "Quick"}})};
    }

    // Commits that wrote at least one row, in order; the writes of each in the order the store made them.
    const std::vector<Commit>& Commits() const { return commits; }
    void Clear() { commits.clear(); }

private:
    static StoreCommits*& Live() {
        static StoreCommits* live = nullptr;
        return live;
    }

    static int Install(sqlite3* db, char**, const void*) {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &StoreCommits::Trace, nullptr);
        return SQLITE_OK;
    }

    static int Trace(unsigned, void*, void* statement, void* sql) {
        StoreCommits* self = Live();
        if (!self) return 0;
        const std::string text = static_cast<const char*>(sql);
        if (text.rfind("BEGIN", 0) == 0) {
            self->open.clear();
        } else if (text.rfind("COMMIT", 0) == 0) {
            if (self->open.empty()) return 0;
            if (self->beforeCommit) self->beforeCommit(int(self->commits.size()));
            self->commits.push_back(std::move(self->open));
            self->open.clear();
        } else if (text.rfind("INSERT", 0) == 0 || text.rfind("DELETE FROM entries WHERE", 0) == 0) {
            char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
            if (expanded) {
                self->open.push_back(Parse(expanded));
                sqlite3_free(expanded);
            }
        }
        return 0;
    }

    // "... VALUES('key', 3, checksum) ..." or "... VALUES('key', 'text', checksum) ..." or
    // "... WHERE key = 'key'".
    static Write Parse(const std::string& sql) {
        std::size_t at = sql.find('\'');
        Write write{ReadQuoted(sql, at), std::nullopt};
        if (sql.rfind("INSERT", 0) != 0) return write;
        at = sql.find_first_not_of(", ", at);
        if (sql[at] == '\'') {
            write.value = ReadQuoted(sql, at);
        } else {
            // An integer ends at the comma before the value's checksum, or at the closing bracket.
            const std::size_t end = sql.find_first_of(",)", at);
            write.value = sql.substr(at, end - at);
        }
        return write;
    }

    // Reads the SQL string literal starting at `at` and leaves `at` just past it.
    static std::string ReadQuoted(const std::string& sql, std::size_t& at) {
        std::string out;
        for (++at; at < sql.size(); ++at) {
            if (sql[at] == '\'') {
                if (at + 1 < sql.size() && sql[at + 1] == '\'') {
                    out += '\'';
                    ++at;
                    continue;
                }
                ++at;
                break;
            }
            out += sql[at];
        }
        return out;
    }

    Commit open;
    std::vector<Commit> commits;
};
