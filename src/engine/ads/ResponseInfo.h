#pragma once

#include <string>

namespace Engine::Ads {

// Where a loaded advert came from, for the log: the service that filled it and its own id for the fill.
struct ResponseInfo {
    std::string adSource;
    std::string responseId;

    std::string ToString() const { return adSource + " (" + responseId + ")"; }
};

} // namespace Engine::Ads
