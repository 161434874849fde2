#pragma once

#include "CliRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace Chess::CliTesting {

// A running "chess-cli uci" with its standard input and output on pipes, for tests that hold a
// conversation with it.
class UciEngine {
public:
    explicit UciEngine(const std::vector<std::string>& args = {}) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
        pid = fork();
        if (pid < 0) throw std::runtime_error("fork failed");
        if (pid == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            std::vector<std::string> all{CliPath().string(), "uci"};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in = fdopen(toChild[1], "w");
        out = fdopen(fromChild[0], "r");
    }
    ~UciEngine() {
        if (in) fclose(in);
        if (out) fclose(out);
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    UciEngine(const UciEngine&) = delete;
    UciEngine& operator=(const UciEngine&) = delete;

    void Send(const std::string& line) {
        std::fputs((line + "\n").c_str(), in);
        std::fflush(in);
    }
    // The next line, without its newline; "" at the end of the output.
    std::string ReadLine() {
        std::string line;
        for (int c; (c = std::fgetc(out)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }
    // Lines up to and including the first that starts with prefix.
    std::vector<std::string> ReadUntil(const std::string& prefix) {
        std::vector<std::string> lines;
        for (;;) {
            lines.push_back(ReadLine());
            if (lines.back().rfind(prefix, 0) == 0 || (lines.back().empty() && std::feof(out))) return lines;
        }
    }
    // Closes standard input and waits for the exit code.
    int Finish() {
        fclose(in);
        in = nullptr;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid = -1;
    FILE* in = nullptr;
    FILE* out = nullptr;
};

} // namespace Chess::CliTesting
