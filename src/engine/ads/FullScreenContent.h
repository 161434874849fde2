#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace Engine::Ads {

// What a full-screen advert shows: a picture and a line under it.
struct FullScreenContent {
    TexturePtr image;
    std::string caption;
};

} // namespace Engine::Ads
