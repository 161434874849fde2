#pragma once

#include <csignal>
#include <cstdint>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

// A forked copy of the test that runs `body` and tells the parent numbers through a pipe, then
// waits to be killed: what a kill at a chosen moment leaves on disk shows what a real crash would.
// The child never returns into the test; the parent kills it (SIGKILL) and reaps it.
class ReportingChild {
public:
    using Report = std::function<void(std::int32_t)>;

    explicit ReportingChild(const std::function<void(const Report&)>& body) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const Report report = [out = fds[1]](std::int32_t n) {
                if (write(out, &n, sizeof n) != sizeof n) _exit(2);
            };
            body(report);
            for (;;) pause();
        }
        close(fds[1]);
        in = fds[0];
    }
    ~ReportingChild() {
        Kill();
        if (in >= 0) close(in);
    }
    ReportingChild(const ReportingChild&) = delete;
    ReportingChild& operator=(const ReportingChild&) = delete;

    bool Started() const { return pid > 0 && in >= 0; }

    // The next number, or none once the child has gone and every report is read.
    std::optional<std::int32_t> Next() {
        std::int32_t n = 0;
        if (in < 0 || read(in, &n, sizeof n) != ssize_t(sizeof n)) return std::nullopt;
        return n;
    }

    // Kills and reaps the child; true when SIGKILL is what ended it (it did not die of its own).
    bool Kill() {
        if (pid <= 0) return killedBySignal;
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = 0;
        killedBySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        return killedBySignal;
    }

private:
    pid_t pid = -1;
    int in = -1;
    bool killedBySignal = false;
};
