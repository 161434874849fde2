#pragma once

#include <string>
#include <vector>

namespace Engine::Ads {

// What an advert is asked for with: the keywords that steer which advert is chosen.
struct AdRequest {
    std::vector<std::string> keywords;
};

} // namespace Engine::Ads
