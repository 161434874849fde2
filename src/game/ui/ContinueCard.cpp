/*
 * Reads the game in progress afresh on each refresh and shows the card only if one came back.
 * OnEnable covers the panel being shown, and the scene subscription covers a load while it is
 * already visible.
 */
#include "game/ui/ContinueCard.h"

#include "engine/core/SceneManager.h"
#include "game/management/config/GameInProgress.h"

namespace Chess::UI {

// Any negative level reads as two players; only a count of exactly 1 takes the singular, so 0
// gives "0 moves".
std::string ContinueCard::Describe(int level, const std::string& style, int moves) {
    const std::string opponent = level < 0 ? "Two players" : "Level " + std::to_string(level) + " bot";
    const std::string count = std::to_string(moves) + (moves == 1 ? " move" : " moves");
    return opponent + " \u00b7 " + style + " \u00b7 " + count;
}

void ContinueCard::Awake() {
    // The panel outlives scene loads: a menu opened again may find the panel already on view.
    Engine::SceneManager::SceneLoaded().Subscribe(*this, [this](const std::string&) {
        if (Object().IsActiveInHierarchy()) Refresh();
    });
}

void ContinueCard::OnEnable() {
    Refresh();
}

void ContinueCard::Refresh() {
    const auto kept = Config::GameInProgress::Load();
    if (card) card->SetActive(kept.has_value());
    if (kept && line) line->text = Describe(kept->game.botLevel, kept->style, int(kept->game.moves.size()));
}

} // namespace Chess::UI
