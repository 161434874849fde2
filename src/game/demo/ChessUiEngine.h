#pragma once

#include "chess/Figure.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "engine/physics/Ray.h"
#include "engine/util/Math.h"

#include <array>
#include <string>
#include <vector>

namespace Demo {

// The stand-alone picking board: cells 0..63 (row * 8 + column) of 4 x 4 units covering x and z from
// -16 to 16, row 0 at x = 14 and column 0 at z = -14. Knows nothing of the game's own board.
class ChessUiEngine : public Engine::Behaviour {
public:
    // White's back row from column 0 to 7; Black's mirrors it with the same kinds.
    std::array<Chess::Figure, 8> setup{Chess::Figure::CastleWhite, Chess::Figure::HorseWhite,
                                       Chess::Figure::BishopWhite, Chess::Figure::QueenWhite,
                                       Chess::Figure::KingWhite,   Chess::Figure::BishopWhite,
                                       Chess::Figure::HorseWhite,  Chess::Figure::CastleWhite};
    // Indexed by figure value (Chess::ToInt); the entry for Empty is not used.
    std::vector<Engine::Template> pieceTemplates;

    // Copies of the templates, with no parent, moved onto their cells at the template's own height.
    void SetupPieces();
    // The cell under the first collider the ray meets within 100 units, or -1 for no hit. The result
    // can lie outside 0..63 when the hit is beyond the board.
    int RaycastCell(const Engine::Ray& ray) const;

    // The cell a world point lies over; its height plays no part.
    static int CellAt(Engine::Vec3 point);
    static std::string GetCellString(int cellNumber);
    // The cell's centre one unit above the board.
    static Engine::Vec3 ToWorldPoint(int cellNumber);

private:
    void Place(Chess::Figure figure, int cell);
};

} // namespace Demo
