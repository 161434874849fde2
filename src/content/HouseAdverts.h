#pragma once

#include "engine/ads/AdRequest.h"
#include "engine/ads/FullScreenContent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Content {

// The game's own adverts: tips about the game, each a painted picture and a caption. A request gets
// one of the adverts filed under the first of its keywords that has any ("chess" has the tips), in
// turn by serial; nothing for keywords without adverts. Pure, so it may run on a worker thread.
std::optional<Engine::Ads::FullScreenContent> HouseAdvert(const Engine::Ads::AdRequest& request,
                                                          std::uint64_t serial);

// The captions filed under a keyword, in turn order.
std::vector<std::string> HouseAdvertCaptions(const std::string& keyword);

} // namespace Content
