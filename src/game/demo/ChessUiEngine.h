#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "engine/physics/Ray.h"
#include "engine/util/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The stand-alone picking board: cells 0..63 (row * 8 + column) of 4 x 4 units covering x and z from
// -16 to 16, row 0 at x = 14 and column 0 at z = -14. Knows nothing of the game's own board.
class ChessUiEngine : public Engine::Behaviour {
public:
    enum class Piece : std::int32_t { King = 0, Queen = 1, Rook = 2, Knight = 3, Bishop = 4, Pawn = 5 };

    // The back row from column 0 to 7.
    std::array<Piece, 8> setup{Piece::Rook, Piece::Knight, Piece::Bishop, Piece::Queen,
                               Piece::King, Piece::Bishop, Piece::Knight, Piece::Rook};
    // Indexed by Piece value.
    std::vector<Engine::Template> whitePieceTemplates;
    std::vector<Engine::Template> blackPieceTemplates;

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
    void Place(const std::vector<Engine::Template>& templates, Piece piece, int cell);
};
