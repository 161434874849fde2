/*
 * Lays out the pieces from templates and converts between cell numbers, names and world points.
 * SetupPieces goes through Place, which centres a copy with ToWorldPoint; RaycastCell goes the
 * other way, from a hit point through CellAt.
 */
#include "game/demo/ChessUiEngine.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace Demo {

namespace {
// Relies on each black figure's value being six above its white counterpart's.
constexpr Chess::Figure BlackOf(Chess::Figure white) {
    return Chess::Figure(Chess::ToInt(white) + 6);
}
} // namespace

// Column gives the letter, row the digit: cell 10 is column 2, row 1, so "C2".
std::string ChessUiEngine::GetCellString(int cellNumber) {
    std::string name(1, char(65 + cellNumber % 8));
    name += std::to_string(cellNumber / 8 + 1);
    return name;
}

Engine::Vec3 ChessUiEngine::ToWorldPoint(int cellNumber) {
    return {14.0f - 4.0f * float(cellNumber / 8), 1.0f, 4.0f * float(cellNumber % 8) - 14.0f};
}

// Rows grow towards -x, columns towards +z: x = 5, z = 3 gives row 11 / 4 = 2 and column 19 / 4 =
// 4, cell 20.
int ChessUiEngine::CellAt(Engine::Vec3 point) {
    // Conversions and divisions both drop the fraction towards zero.
    const int row = int(16.0f - point.x) / 4;
    const int column = int(point.z + 16.0f) / 4;
    return row * 8 + column;
}

void ChessUiEngine::Place(Chess::Figure figure, int cell) {
    // A template list the designer left short places nothing rather than stopping the scene.
    const auto index = std::size_t(Chess::ToInt(figure));
    if (index >= pieceTemplates.size() || !pieceTemplates[index]) return;
    Engine::SceneObject& copy = Engine::Instantiate(pieceTemplates[index]);
    const Engine::Vec3 centre = ToWorldPoint(cell);
    copy.SetPosition({centre.x, copy.Position().y, centre.z});
}

void ChessUiEngine::SetupPieces() {
    for (int i = 0; i < 8; ++i) Place(setup[std::size_t(i)], i);
    for (int i = 0; i < 8; ++i) Place(BlackOf(setup[std::size_t(i)]), 56 + i);
    for (int i = 0; i < 8; ++i) Place(Chess::Figure::PawnWhite, 8 + i);
    for (int i = 0; i < 8; ++i) Place(Chess::Figure::PawnBlack, 48 + i);
}

int ChessUiEngine::RaycastCell(const Engine::Ray& ray) const {
    const auto hit = Engine::Physics::Raycast(Object().GetScene(), ray, 100.0f);
    return hit ? CellAt(hit->point) : -1;
}

} // namespace Demo
