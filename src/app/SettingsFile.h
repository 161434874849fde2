#pragma once

#include "engine/util/Settings.h"

#include <filesystem>
#include <string>

namespace Frontend {

// The settings file next to the program, which the build puts there.
std::filesystem::path DefaultSettingsFile();

// The build's settings from `given`, or from the default file when `given` is empty (no settings when
// that is missing). std::runtime_error or std::invalid_argument, saying what and where, for a file
// that cannot be read or holds a bad line or value.
Engine::Settings ReadSettings(const std::string& given);

} // namespace Frontend
