#pragma once

#include "chess/Figure.h"
#include "content/BoardStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace Content {

// The four styles, Marble first (the menu's initial caption names it), then Normal, Tiled and Wood.
// Built on first use, once per run; the textures are generated in parallel.
const std::vector<BoardStyle>& BoardStyles();

// The styles' names in the same order, without building anything.
std::vector<std::string> BoardStyleNames();

// One fresh set (what BoardStyles() caches).
std::vector<BoardStyle> BuildBoardStyles();

// The style with that name, or none.
const BoardStyle* FindBoardStyle(std::string_view name);

// The 3D material of a figure in a style; Empty gives the white colour.
Engine::Rgba FigureColour(const BoardStyle& style, Chess::Figure figure);

} // namespace Content
