#pragma once

#include "content/BoardStyle.h"
#include "engine/core/Template.h"
#include "game/management/config/BoardConfig.h"

#include <vector>

namespace Content {

// The four board styles of the game, "Marble" first, then "Normal", "Tiled" and "Wood". Built once
// and kept for the run, so pointers into the list stay valid.
const std::vector<Chess::Config::BoardConfig>& BoardConfigs();

// The style record of one generated style: its board and, for every figure, the 3D model in the
// style's colours and the flat 2D token. All of them share the style's meshes and textures.
Chess::Config::BoardConfig MakeBoardConfig(const BoardStyle& style);

// The board of a style at the origin: the textured board mesh and the labels on its frame.
Engine::Template BoardTemplate(const BoardStyle& style);

} // namespace Content
