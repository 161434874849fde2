#pragma once

#include "chess/BoardState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Chess::UI {

// The moves of the game so far on the panel, in SAN numbered in pairs ("1. e4 e5 2. Nf3"). It
// follows every move, undo, restart and resumed game; when the whole list does not fit, the latest
// moves show, from a move number on, after an ellipsis.
class MoveListUI : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> text;
    // What fits on the line, in characters of the text's size.
    int maxCharacters = 40;
    // Shown, in its own colour, before the first move, so that the line does not read as broken.
    std::string emptyText = "No moves yet";
    Engine::Rgba movesColor{1, 1, 1, 1};
    Engine::Rgba emptyColor{0.7f, 0.7f, 0.7f, 1};

    void OnEnable() override;
    void Update() override;

    // The latest words of the list that fit in maxCharacters, starting at a move number ("12.")
    // after "… " when words were left out; the whole list when it fits.
    static std::string Latest(const std::vector<std::string>& words, int maxCharacters);
    // The words of the game's positions. A position that does not follow from the one before (a
    // game set up from a position) starts the list afresh there.
    static std::vector<std::string> WordsOf(const BoardStateList& states);

private:
    void Refresh(bool force);

    struct Shown {
        std::size_t count = 0;
        const BoardState* last = nullptr;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown shown;
};

} // namespace Chess::UI
