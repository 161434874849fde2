#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class Runtime;

// Values a build ships with that are data, not code (an advert unit, a delay): "key = value" lines,
// '#' starts a comment. One per runtime (Settings::Of); the front end fills it from its settings file,
// a test sets what it needs.
class Settings {
public:
    Settings() = default;
    explicit Settings(Runtime&) {}

    static Settings& Of(Runtime& runtime);

    // std::invalid_argument naming `origin` and the line for a line that is not "key = value" or
    // repeats a key.
    static Settings Parse(std::string_view text, std::string_view origin);
    // std::runtime_error when the file cannot be read; Parse's errors for its contents.
    static Settings ReadFile(const std::filesystem::path& file);

    void Set(const std::string& key, std::string value) { values[key] = std::move(value); }
    bool Has(const std::string& key) const { return values.count(key) > 0; }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    // `fallback` when the key is missing; std::invalid_argument naming the key when its value is not
    // a finite number or lies outside [min, max].
    double GetNumber(const std::string& key, double fallback, double min, double max) const;

private:
    std::map<std::string, std::string> values;
};

} // namespace Engine
