#pragma once

#include <string>

namespace Engine::Ads {

// Why an advert did not load or did not open, as the advert service words it.
struct AdError {
    std::string message;

    const std::string& ToString() const { return message; }
};

} // namespace Engine::Ads
