#pragma once

#include "chess/Figure.h"
#include "engine/core/Template.h"
#include "game/management/config/FigureFX.h"

#include <array>
#include <string>

namespace Chess::Config {

// One board style: its name, its board and the look of every figure. Styles are made by content and
// only read during play.
struct BoardConfig {
    using FigureFX = Chess::Config::FigureFX;

    std::string name;
    Engine::Template boardTemplate;
    // Indexed by the figure's value; entry 0 (Empty) is unused.
    std::array<FigureFX, Chess::FigureCount> figuresFX{};
};

} // namespace Chess::Config
