#pragma once

#include <cstdint>

namespace Engine {
class Settings;
}

namespace Engine::Ads {

// How the house adverts behave, from the settings: how long a load takes and how often one fails (to
// try the game's handling of a failed load).
struct HouseAdSettings {
    double loadDelaySeconds = 1.0; // "ads.loadDelaySeconds": real (unscaled) seconds from request to delivery
    double failureRate = 0.0;      // "ads.failureRate": 0 never fails, 1 always
    std::uint32_t seed = 0;        // "ads.seed": the draws of failures; 0 draws a seed

    // std::invalid_argument naming the setting for a value that is not a number or out of range.
    static HouseAdSettings From(const Settings& settings);
};

} // namespace Engine::Ads
