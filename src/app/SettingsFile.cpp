#include "app/SettingsFile.h"

#include "engine/ads/HouseAdSettings.h"

#include <SDL.h>

#include <memory>

namespace Frontend {

std::filesystem::path DefaultSettingsFile() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return std::filesystem::path(base ? base.get() : "") / "chess3d.ini";
}

Engine::Settings ReadSettings(const std::string& given) {
    const std::filesystem::path file = given.empty() ? DefaultSettingsFile() : std::filesystem::path(given);
    std::error_code ignored;
    if (given.empty() && !std::filesystem::exists(file, ignored)) return {};
    Engine::Settings settings = Engine::Settings::ReadFile(file);
    // Checked here, so that a bad value stops the game before its window opens.
    Engine::Ads::HouseAdSettings::From(settings);
    return settings;
}

} // namespace Frontend
