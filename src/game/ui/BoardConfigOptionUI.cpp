/*
 * Deals a random set of figures onto a freshly made preview board. Init and InitWithCurrentConfig
 * both end in Shuffle, which replaces the board, draws the amounts once and gives each figure a
 * square of its own. Without a config or a parent object nothing is dealt.
 */
#include "game/ui/BoardConfigOptionUI.h"

#include "engine/core/Scene.h"
#include "engine/util/Random.h"
#include "game/management/config/BoardConfig.h"

#include <vector>

namespace Chess::UI {

void BoardConfigOptionUI::Init(const Chess::Config::BoardConfig& boardConfig) {
    // Only the address is kept, so the config must stay alive for as long as Shuffle may be
    // called.
    config = &boardConfig;
    Shuffle();
}

void BoardConfigOptionUI::InitWithCurrentConfig() {
    if (board) Object().GetScene().DestroyNow(*board);
    Shuffle();
}

void BoardConfigOptionUI::Shuffle() {
    if (!config || !boardParent) return;
    Engine::Scene& scene = Object().GetScene();
    if (board) scene.Destroy(*board);
    Engine::SceneObject& made = scene.Instantiate(config->boardTemplate, boardParent.Get());
    board = &made;
    const auto amounts = GetFigureAmounts();
    // The squares not yet taken. Each draw removes its pick, so no two figures share one, and with
    // at most 32 figures dealt the list cannot run out.
    std::vector<int> free;
    for (int c = 0; c < 64; ++c) free.push_back(c);
    for (const auto& [figure, count] : amounts)
        for (int k = 0; k < count; ++k) {
            const int p = Engine::Random::Global().Range(0, int(free.size()));
            const int square = free[std::size_t(p)];
            free.erase(free.begin() + p);
            const Engine::Template& figureTemplate = config->figuresFX[std::size_t(figure)].template3D;
            // The square was already drawn, so a figure without a 3D template leaves it bare.
            if (!figureTemplate) continue;
            scene.Instantiate(figureTemplate, &made).SetLocalPosition(GetPosFromIndex(square));
        }
}

std::vector<std::pair<Chess::Figure, int>> BoardConfigOptionUI::GetFigureAmounts() const {
    using F = Chess::Figure;
    std::vector<std::pair<F, int>> amounts;
    amounts.emplace_back(F::PawnBlack, Rand(8));
    amounts.emplace_back(F::PawnWhite, Rand(8));
    amounts.emplace_back(F::HorseBlack, Rand(2));
    amounts.emplace_back(F::HorseWhite, Rand(2));
    amounts.emplace_back(F::BishopBlack, Rand(2));
    amounts.emplace_back(F::BishopWhite, Rand(2));
    amounts.emplace_back(F::CastleBlack, Rand(2));
    amounts.emplace_back(F::CastleWhite, Rand(2));
    amounts.emplace_back(F::QueenBlack, Rand(1));
    amounts.emplace_back(F::QueenWhite, Rand(1));
    amounts.emplace_back(F::KingBlack, 1);
    amounts.emplace_back(F::KingWhite, 1);
    return amounts;
}

int BoardConfigOptionUI::Rand(int max) {
    // Both ends can come up: Rand(1) gives no queen or one.
    return Engine::Random::Global().RangeInclusive(0, max);
}

Engine::Vec3 BoardConfigOptionUI::GetPosFromIndex(int i) const {
    // Square 10 is column 2 of row 1, so it lies at startPos.x + 2 * delta.x and startPos.z +
    // delta.y.
    return {startPos.x + delta.x * float(i % 8), startPos.y, startPos.z + delta.y * float(i / 8)};
}

} // namespace Chess::UI
