#pragma once

#include "engine/render/Texture.h"

#include <cstdint>

// One button of the level list: the bot level it starts and its two pictures.
struct LevelData {
    std::int32_t level = 1;
    Engine::TexturePtr lockedIcon;
    Engine::TexturePtr icon;
};
