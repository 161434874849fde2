#pragma once

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs the built chess-cli as a user would, for the command-line tests of every layer.
namespace Chess::CliTesting {

// chess-cli is built into the same folder as the test programs.
inline std::filesystem::path CliPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "chess-cli";
}

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ShellQuote(const std::string& arg) {
    std::string quoted = "'";
    for (char ch : arg) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// chess-cli with args; its output goes through the files "out" and "err" in scratch, which is made
// when missing and left for the caller to remove.
// input, when given, is its standard input (through the file "in").
inline CliResult RunCliIn(const std::filesystem::path& scratch, const std::vector<std::string>& args,
                          const std::string* input = nullptr) {
    std::filesystem::create_directories(scratch);
    std::string command = ShellQuote(CliPath().string());
    for (const auto& arg : args) {
        command += ' ';
        command += ShellQuote(arg);
    }
    if (input) {
        std::ofstream(scratch / "in", std::ios::binary) << *input;
        command += " <" + ShellQuote((scratch / "in").string());
    } else {
        command += " </dev/null";
    }
    command += " >" + ShellQuote((scratch / "out").string()) + " 2>" + ShellQuote((scratch / "err").string());
    const int status = std::system(command.c_str());
    CliResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(scratch / "out");
    r.err = ReadFile(scratch / "err");
    return r;
}

// chess-cli with args and its standard error on a terminal (a pseudo-terminal this process reads),
// as when a person runs it; standard output goes through the file "out" in scratch.
inline CliResult RunCliWithTerminalErr(const std::filesystem::path& scratch,
                                       const std::vector<std::string>& args) {
    std::filesystem::create_directories(scratch);
    const std::string cli = CliPath().string();
    const std::string outFile = (scratch / "out").string();
    std::vector<std::string> argv{cli};
    argv.insert(argv.end(), args.begin(), args.end());
    CliResult r;
    int terminal = -1;
    int other = -1;
    if (openpty(&terminal, &other, nullptr, nullptr, nullptr) != 0) return r;
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> pointers;
        for (auto& arg : argv) pointers.push_back(arg.data());
        pointers.push_back(nullptr);
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = open("/dev/null", O_RDONLY);
        if (out < 0 || in < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(other, 2) < 0) _exit(127);
        close(terminal);
        execv(cli.c_str(), pointers.data());
        _exit(127);
    }
    close(other);
    char buffer[4096];
    for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) r.err.append(buffer, std::size_t(n));
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(scratch / "out");
    return r;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace Chess::CliTesting
