/*
 * Turns "key = value" text into a map of strings and answers look-ups from it. ReadFile loads a
 * whole file and hands it to Parse, which stores each pair through Set. Values stay text until
 * GetNumber converts one, so a malformed number is reported at its look-up, not while loading.
 */
#include "engine/util/Settings.h"

#include "engine/core/Runtime.h"

#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace Engine {

namespace {

// Strips '\r' as well, because Parse splits on '\n' alone and CRLF files leave one at each line's
// end. The result points into `s`.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

} // namespace

Settings& Settings::Of(Runtime& runtime) {
    return runtime.Service<Settings>();
}

Settings Settings::Parse(std::string_view text, std::string_view origin) {
    Settings parsed;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Cuts at the first '#' wherever it stands, so no value parsed from text can contain one.
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        const auto where = [&] { return std::string(origin) + ":" + std::to_string(lineNumber) + ": "; };
        const auto equals = line.find('=');
        // Without '=' this takes the whole line; the check below must come before `equals + 1`,
        // which would wrap from npos to 0.
        const std::string key(Trim(line.substr(0, equals)));
        if (equals == std::string_view::npos || key.empty())
            throw std::invalid_argument(where() + "expected \"key = value\", got \"" + std::string(line) +
                                        "\"");
        if (parsed.Has(key)) throw std::invalid_argument(where() + "\"" + key + "\" is set twice");
        // Only the first '=' divides: "a = b = c" stores "b = c" under "a". An empty value is
        // accepted.
        parsed.Set(key, std::string(Trim(line.substr(equals + 1))));
    }
    return parsed;
}

Settings Settings::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the settings file " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

double Settings::GetNumber(const std::string& key, double fallback, double min, double max) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    const std::string& text = found->second;
    // A stream in the classic locale: the same reading whatever locale the process runs in (and no
    // floating-point from_chars, which older libc++ lacks).
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    // Requiring eof rejects leftovers: "12px" reads 12 but stops before the end. A key present
    // with an empty value throws too, instead of giving `fallback`.
    if (text.empty() || in.fail() || !in.eof() || !std::isfinite(value))
        throw std::invalid_argument("setting \"" + key + "\" should be a number, not \"" + text + "\"");
    if (value < min || value > max) {
        std::ostringstream range;
        range << "setting \"" << key << "\" is " << text << ", outside " << min << " to " << max;
        throw std::invalid_argument(range.str());
    }
    return value;
}

} // namespace Engine
