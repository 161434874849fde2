// The README's code blocks are the first code a newcomer copies; ReadmeSnippetsTest.cpp compiles
// them. This keeps the two from drifting apart: every ```cpp block of the README must appear there
// line for line (indentation aside, as a block may sit inside a function or a class).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Carriage returns are stripped too, so files with either line ending compare equal. A blank line
// becomes an empty string.
std::string Trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return std::string(line.substr(first, last - first + 1));
}

// Blank lines are kept as entries, so they count in a comparison. A final newline adds no extra
// entry.
Lines TrimmedLines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(Trimmed(line));
    return lines;
}

// The ```cpp blocks of a markdown text; an unclosed block is an error.
std::vector<Lines> CppBlocks(const std::string& markdown, std::string& error) {
    std::vector<Lines> blocks;
    // At most one flag is set; with neither, the line is prose. Other blocks are tracked as well,
    // so that their closing fence is not taken for an opening one.
    bool inCpp = false, inOther = false;
    for (const std::string& line : TrimmedLines(markdown)) {
        const bool fence = line.starts_with("```");
        if (inCpp) {
            if (fence)
                inCpp = false;
            else
                blocks.back().push_back(line);
        } else if (inOther) {
            inOther = !fence;
        } else if (fence) {
            // Only the exact tag counts; a fence with anything after "cpp" opens an other block,
            // whose content is skipped.
            inCpp = line == "```cpp";
            inOther = !inCpp;
            if (inCpp) blocks.emplace_back();
        }
    }
    // `error` is written only in this case, so the caller passes in an empty string. The
    // unfinished block is still returned.
    if (inCpp) error = "a ```cpp block is not closed";
    return blocks;
}

// Looks for `run` as consecutive lines, trying each start in turn. An empty run is found anywhere.
bool ContainsRun(const Lines& haystack, const Lines& run) {
    if (run.size() > haystack.size()) return false;
    // Adding on the left avoids an unsigned subtraction, which would wrap for a run longer than
    // the haystack.
    for (std::size_t at = 0; at + run.size() <= haystack.size(); ++at)
        if (std::equal(run.begin(), run.end(), haystack.begin() + std::ptrdiff_t(at))) return true;
    return false;
}

std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened looks the same as an empty one, so the caller has to reject
    // empty text.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Readme, TheBlockCheckFindsBlocksWhateverTheirIndentationAndNothingChanged) {
    // The cases cover a match despite indentation, trailing spaces that are ignored, a changed
    // digit, and an added blank line, which breaks the run.
    const std::string source = "void F() {\n    int a = 1;\n    a += 2;\n}\n";
    struct Case {
        const char* markdown;
        bool found;
    } cases[] = {
        {"text\n```cpp\nint a = 1;\na += 2;\n```\nmore\n", true},
        {"```cpp\n  int a = 1;   \n```\n", true},
        {"```cpp\nint a = 1;\na += 3;\n```\n", false},
        {"```cpp\nint a = 1;\n\na += 2;\n```\n", false},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::vector<Lines> blocks = CppBlocks(c.markdown, error);
        ASSERT_EQ(blocks.size(), 1u) << c.markdown;
        EXPECT_EQ(ContainsRun(TrimmedLines(source), blocks[0]), c.found) << c.markdown;
    }

    std::string error;
    EXPECT_TRUE(CppBlocks("```text\nint a = 1;\n```\n```\nx\n```\n", error).empty()) << "other blocks";
    EXPECT_TRUE(error.empty());
    CppBlocks("```cpp\nint a = 1;\n", error);
    EXPECT_FALSE(error.empty());
}

TEST(Readme, EveryCppBlockOfTheEngineReadmeIsCompiledBySnippetsTest) {
    const char* root = std::getenv("CHESS3D_SOURCE_DIR");
    // The assertion leaves the test here, because building a path from a null pointer is
    // undefined.
    ASSERT_NE(root, nullptr) << "CHESS3D_SOURCE_DIR names the source tree; CTest sets it";
    const std::filesystem::path readmePath = std::filesystem::path(root) / "src/engine/README.md";
    const std::filesystem::path sourcePath =
        std::filesystem::path(root) / "tests/engine/ReadmeSnippetsTest.cpp";
    const std::string readme = ReadFile(readmePath);
    const std::string source = ReadFile(sourcePath);
    ASSERT_FALSE(readme.empty()) << "cannot read " << readmePath;
    ASSERT_FALSE(source.empty()) << "cannot read " << sourcePath;

    std::string error;
    const std::vector<Lines> blocks = CppBlocks(readme, error);
    EXPECT_EQ(error, "");
    // Without this check a README with no blocks would pass, since the loop below would compare
    // nothing.
    ASSERT_FALSE(blocks.empty()) << "the README has no ```cpp block";
    const Lines sourceLines = TrimmedLines(source);
    // EXPECT rather than ASSERT lets one run report all the blocks that differ.
    for (const Lines& block : blocks)
        EXPECT_TRUE(ContainsRun(sourceLines, block))
            << "this README block is not in ReadmeSnippetsTest.cpp; copy it there verbatim:\n"
            << Joined(block);
}

} // namespace
