#pragma once

#include <sys/wait.h>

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

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace Chess::CliTesting
