/*
 * Derives both captions and both turn markers from the game controller's state, on enable and on
 * each update, and writes to a widget only when its value differs.
 */
#include "game/ui/ScoreCaptions.h"

#include "game/management/GameManager.h"

namespace Chess::UI {

std::string ScoreCaptions::CaptionFor(bool white) {
    if (!GameManager::IsPlayingAgainstBot()) return white ? "White" : "Black";
    // From here on the caption is the bot's; without a live controller it falls back to the level.
    if (white == GameManager::playerIsWhite) return "You";
    const GameManager* game = GameManager::instance.Get();
    if (game && game->BotIsThinking()) return "Thinking…";
    return "Level " + std::to_string(GameManager::level);
}

void ScoreCaptions::OnEnable() {
    Apply();
}

void ScoreCaptions::Update() {
    Apply();
}

void ScoreCaptions::Apply() {
    // Written only when it changes: a label's text is laid out again whenever it does.
    const auto set = [](Engine::Text* label, std::string text) {
        if (label && label->text != text) label->text = std::move(text);
    };
    set(whiteCaption.Get(), CaptionFor(true));
    set(blackCaption.Get(), CaptionFor(false));
    const bool playing =
        GameManager::instance && GameManager::CurrentBoard() && !GameManager::instance->IsGameOver();
    // Also false when nothing is being played, so the black marker has to test playing as well, or
    // it would light up after the game ends.
    const bool whiteNext = playing && GameManager::IsWhitesTurn();
    if (Engine::SceneObject* mark = whiteToMove.Get(); mark && mark->IsActiveSelf() != whiteNext)
        mark->SetActive(whiteNext);
    if (Engine::SceneObject* mark = blackToMove.Get();
        mark && mark->IsActiveSelf() != (playing && !whiteNext))
        mark->SetActive(playing && !whiteNext);
}

} // namespace Chess::UI
