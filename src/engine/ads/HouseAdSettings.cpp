/*
 * Reads the house adverts' settings, each within a fixed range.
 */
#include "engine/ads/HouseAdSettings.h"

#include "engine/util/Settings.h"

namespace Engine::Ads {

HouseAdSettings HouseAdSettings::From(const Settings& settings) {
    HouseAdSettings s;
    s.loadDelaySeconds = settings.GetNumber("ads.loadDelaySeconds", s.loadDelaySeconds, 0.0, 600.0);
    s.failureRate = settings.GetNumber("ads.failureRate", s.failureRate, 0.0, 1.0);
    // The upper bound is the largest uint32_t, so the cast cannot overflow.
    s.seed = std::uint32_t(settings.GetNumber("ads.seed", 0.0, 0.0, 4294967295.0));
    return s;
}

} // namespace Engine::Ads
