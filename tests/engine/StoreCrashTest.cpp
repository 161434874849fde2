#include "StoreFolderTest.h"
#include "engine/store/Store.h"
#include "engine/util/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A child process that works on the store and reports progress through a pipe; the test kills it
// with SIGKILL at a moment of its choosing, so nothing in the child gets to clean up or save.
class Writer {
public:
    // `work` runs in the child; it calls `report(n)` to tell the parent about progress and must
    // not return (it waits to be killed). A child that fails exits with status 2.
    template <typename Work>
    explicit Writer(Work work) {
        int fds[2];
        if (pipe(fds) != 0) std::abort();
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const int out = fds[1];
            try {
                work([out](std::int32_t n) {
                    if (write(out, &n, sizeof n) != sizeof n) _exit(2);
                });
            } catch (...) {
            }
            _exit(2);
        }
        close(fds[1]);
        reports = fds[0];
    }
    ~Writer() {
        if (pid > 0) Kill();
        close(reports);
    }

    // The child's next report, or -1 when it ended without one.
    std::int32_t NextReport() {
        std::int32_t n = -1;
        std::size_t got = 0;
        while (got < sizeof n) {
            const ssize_t r = read(reports, reinterpret_cast<char*>(&n) + got, sizeof n - got);
            if (r <= 0) return -1;
            got += static_cast<std::size_t>(r);
        }
        return n;
    }

    // True when the child died of the SIGKILL (and not of a failure of its own first).
    bool Kill() {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid = -1;
    int reports = -1;
};

[[noreturn]] void WaitToBeKilled() {
    for (;;) pause();
}

using StoreCrashTest = StoreFolderTest;

} // namespace

// The writes of one saved game land together or not at all: a writer killed before its Save
// leaves the previous contents whole, one killed after it leaves all of the new.
TEST_F(StoreCrashTest, KilledWriterLeavesEitherTheOldOrTheNewContentsWhole) {
    for (const bool saveBeforeKill : {false, true}) {
        SCOPED_TRACE(saveBeforeKill ? "killed after Save" : "killed before Save");
        fs::remove_all(folder);
        fs::create_directories(folder);
        {
            Store store(file);
            store.SetInt("Level", 2);
            store.SetString("Board Save Old Exists", "yes");
            store.SetInt("Saved games count", 1);
            ASSERT_TRUE(store.Save());
        }

        Writer writer([&](auto report) {
            Store store(file);
            store.SetInt("Level", 3);
            store.DeleteKey("Board Save Old Exists");
            store.SetString("Saved game 0", "Quick");
            store.SetInt("Saved games count", 2);
            if (saveBeforeKill && !store.Save()) _exit(2);
            report(1);
            WaitToBeKilled();
        });
        ASSERT_EQ(writer.NextReport(), 1);
        ASSERT_TRUE(writer.Kill());

        Store store(file);
        EXPECT_FALSE(store.MovedAside().has_value());
        if (saveBeforeKill) {
            EXPECT_EQ(store.GetInt("Level"), 3);
            EXPECT_FALSE(store.HasKey("Board Save Old Exists"));
            EXPECT_EQ(store.GetString("Saved game 0"), "Quick");
            EXPECT_EQ(store.GetInt("Saved games count"), 2);
        } else {
            EXPECT_EQ(store.GetInt("Level"), 2);
            EXPECT_EQ(store.GetString("Board Save Old Exists"), "yes");
            EXPECT_FALSE(store.HasKey("Saved game 0"));
            EXPECT_EQ(store.GetInt("Saved games count"), 1);
        }
    }
}

namespace CrashPoint {

// An SQLite file system that passes everything to the real one but kills the process at the n-th
// write, truncate, sync or delete: every step of a commit where a crash could strike. Installed
// in a child process only.
sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;
sqlite3_io_methods methods;
int countdown = 0; // 0: disarmed

void Reached() {
    if (countdown > 0 && --countdown == 0) raise(SIGKILL);
}

struct File {
    sqlite3_file base;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->Real();
}

void Install() {
    real = sqlite3_vfs_find(nullptr);
    shim = *real;
    shim.zName = "crash-point";
    shim.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    shim.xOpen = [](sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        sqlite3_file* inner = RealOf(file);
        inner->pMethods = nullptr;
        const int rc = real->xOpen(real, name, inner, flags, outFlags);
        file->pMethods = inner->pMethods ? &methods : nullptr;
        if (rc != SQLITE_OK && inner->pMethods) {
            inner->pMethods->xClose(inner);
            file->pMethods = nullptr;
        }
        return rc;
    };
    shim.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
        Reached();
        return real->xDelete(real, name, syncDir);
    };
    methods = {};
    methods.iVersion = 1;
    methods.xClose = [](sqlite3_file* f) { return RealOf(f)->pMethods->xClose(RealOf(f)); };
    methods.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return RealOf(f)->pMethods->xRead(RealOf(f), data, amount, offset);
    };
    methods.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        Reached();
        return RealOf(f)->pMethods->xWrite(RealOf(f), data, amount, offset);
    };
    methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
        Reached();
        return RealOf(f)->pMethods->xTruncate(RealOf(f), size);
    };
    methods.xSync = [](sqlite3_file* f, int flags) {
        Reached();
        return RealOf(f)->pMethods->xSync(RealOf(f), flags);
    };
    methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
        return RealOf(f)->pMethods->xFileSize(RealOf(f), size);
    };
    methods.xLock = [](sqlite3_file* f, int lock) { return RealOf(f)->pMethods->xLock(RealOf(f), lock); };
    methods.xUnlock = [](sqlite3_file* f, int lock) { return RealOf(f)->pMethods->xUnlock(RealOf(f), lock); };
    methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out);
    };
    methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg);
    };
    methods.xSectorSize = [](sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* f) {
        return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f));
    };
    sqlite3_vfs_register(&shim, 1);
}

} // namespace CrashPoint

// A crash at any step of a Save, including inside SQLite's commit, leaves the file openable with
// either all of the old contents or all of the new; a Save that returned leaves the new.
TEST_F(StoreCrashTest, CrashAtAnyStepOfASaveLeavesOldOrNewContents) {
    constexpr int mostSteps = 200;
    bool completed = false;
    for (int step = 1; step <= mostSteps && !completed; ++step) {
        SCOPED_TRACE("crash at step " + std::to_string(step));
        fs::remove_all(folder);
        fs::create_directories(folder);
        {
            Store store(file);
            for (int k = 0; k < 300; ++k) store.SetString("old " + std::to_string(k), std::string(100, 'o'));
            store.SetInt("generation", 1);
            store.SetString("Saved game 0", "Old");
            ASSERT_TRUE(store.Save());
        }

        Writer writer([&](auto report) {
            CrashPoint::Install();
            Store store(file);
            // Enough change to span many pages of the file and of its journal.
            store.DeleteAll();
            for (int k = 0; k < 300; ++k) store.SetString("new " + std::to_string(k), std::string(100, 'n'));
            store.SetInt("generation", 2);
            store.SetString("Saved game 0", "New");
            CrashPoint::countdown = step;
            if (!store.Save()) _exit(2);
            CrashPoint::countdown = 0;
            report(1);
            WaitToBeKilled();
        });
        completed = writer.NextReport() == 1;
        ASSERT_TRUE(writer.Kill());

        Store store(file);
        EXPECT_FALSE(store.MovedAside().has_value());
        const std::int32_t generation = store.GetInt("generation");
        if (completed) {
            EXPECT_EQ(generation, 2);
        }
        ASSERT_TRUE(generation == 1 || generation == 2) << generation;
        const std::string prefix = generation == 1 ? "old " : "new ";
        const std::string other = generation == 1 ? "new " : "old ";
        EXPECT_EQ(store.GetString("Saved game 0"), generation == 1 ? "Old" : "New");
        for (int k = 0; k < 300; ++k) {
            ASSERT_TRUE(store.HasKey(prefix + std::to_string(k))) << prefix << k;
            ASSERT_FALSE(store.HasKey(other + std::to_string(k))) << other << k;
        }
    }
    EXPECT_TRUE(completed) << "the save never ran to the end within " << mostSteps << " steps";
}

// The first run of the game creates the file; a crash at any step of that must not leave a file
// that later reads as damaged.
TEST_F(StoreCrashTest, CrashWhileCreatingANewStoreLeavesAFileThatOpens) {
    constexpr int mostSteps = 100;
    bool completed = false;
    for (int step = 1; step <= mostSteps && !completed; ++step) {
        SCOPED_TRACE("crash at step " + std::to_string(step));
        fs::remove_all(folder);
        fs::create_directories(folder);
        Writer writer([&](auto report) {
            CrashPoint::Install();
            CrashPoint::countdown = step;
            Store store(file);
            CrashPoint::countdown = 0;
            report(store.IsPersistent() ? 1 : 2);
            WaitToBeKilled();
        });
        const std::int32_t report = writer.NextReport();
        ASSERT_NE(report, 2) << "the writer could not create the store";
        completed = report == 1;
        ASSERT_TRUE(writer.Kill());

        LogCapture log;
        {
            Store store(file);
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_FALSE(store.MovedAside().has_value());
            EXPECT_EQ(log.Errors(), std::vector<std::string>{});
            store.SetInt("Level", 2);
            ASSERT_TRUE(store.Save());
        }
        EXPECT_EQ(Store(file).GetInt("Level"), 2);
    }
    EXPECT_TRUE(completed);
}
