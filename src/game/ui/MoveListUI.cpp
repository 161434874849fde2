#include "game/ui/MoveListUI.h"

#include "chess/MoveError.h"
#include "chess/notation/MoveList.h"
#include "engine/ui/Utf8.h"
#include "game/management/GameManager.h"

namespace Chess::UI {

namespace {

constexpr const char* Ellipsis = "\u2026 ";

bool IsMoveNumber(const std::string& word) {
    return !word.empty() && word.back() == '.';
}

std::string Joined(const std::vector<std::string>& words, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i) text += (text.empty() ? "" : " ") + words[i];
    return text;
}

} // namespace

std::string MoveListUI::Latest(const std::vector<std::string>& words, int maxCharacters) {
    const std::string all = Joined(words, 0);
    if (int(Engine::Utf8::Length(all)) <= maxCharacters) return all;
    // From the latest move number back, while the tail still fits after the ellipsis.
    const int room = maxCharacters - 2;
    std::size_t start = words.size();
    int length = -1;
    for (std::size_t i = words.size(); i-- > 0;) {
        length += int(words[i].size()) + 1;
        if (length > room) break;
        if (IsMoveNumber(words[i])) start = i;
    }
    // Not even the last move fits with its number: its SAN alone, as much as there is room for.
    if (start == words.size()) return Ellipsis + words.back();
    return Ellipsis + Joined(words, start);
}

std::vector<std::string> MoveListUI::WordsOf(const BoardStateList& states) {
    std::size_t from = 0;
    for (std::size_t i = 1; i < states.size(); ++i) {
        const auto& successors = states[i - 1]->InitPossibleMoves();
        bool follows = false;
        for (const BoardStatePtr& next : successors)
            follows = follows || (next->lastMove == states[i]->lastMove);
        if (!follows) from = i;
    }
    return MoveList::Words(BoardStateList(states.begin() + std::ptrdiff_t(from), states.end()));
}

void MoveListUI::OnEnable() {
    Refresh(true);
}

void MoveListUI::Update() {
    Refresh(false);
}

void MoveListUI::Refresh(bool force) {
    Engine::Text* shownText = text.Get();
    const GameManager* game = GameManager::instance.Get();
    if (!shownText || !game) return;
    const BoardStateList& states = game->States();
    // Every move, undo and restart leaves another last position or another count; asked each frame.
    const Shown now{states.size(), states.empty() ? nullptr : states.back().get()};
    if (!force && now == shown) return;
    shown = now;
    const std::vector<std::string> words = WordsOf(states);
    shownText->text = words.empty() ? emptyText : Latest(words, maxCharacters);
    shownText->color = words.empty() ? emptyColor : movesColor;
}

} // namespace Chess::UI
