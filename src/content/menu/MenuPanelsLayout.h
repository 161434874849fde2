#pragma once

#include "engine/ui/Rect.h"
#include "engine/util/Math.h"

#include <vector>

namespace Content {

// Where everything of one menu panel variant sits, in its canvas units (the variant's own pixels), y
// up from the bottom-left corner. Each sub-panel fills the space under the top band.
struct MenuPanelLayout {
    const char* name;
    Engine::Vec2i size;
    float textScale;   // type and spacing relative to the phone
    Engine::Rect band; // the top band: back button and heading
    Engine::Rect back; // the one Back button, in the same place for every sub-panel
    Engine::Rect heading;
    // The first screen: a live view of the board, the column of large buttons, the reset question.
    Engine::Rect heroWindow;
    Engine::Rect mainButtons; // New game, Load game, Reset progress, Exit, top down
    Engine::Rect resetCard;
    Engine::Rect continueCard; // the game in progress, over the foot of the board view
    // New game: the two kinds of game.
    Engine::Rect onePlayerCard, twoPlayersCard;
    // One player: the side, the board style chooser and the level grid.
    Engine::Rect sides;
    Engine::Rect styleWindow; // the live preview, with the arrows either side and the caption below
    float arrowWidth;
    float captionHeight;
    Engine::Rect levels;
    float levelHeight;
    // Two players: the chooser and the start button.
    Engine::Rect twoStyleWindow;
    Engine::Rect twoNote, twoPlay;
    // Load game: the list of saved games and what shows when there is none.
    Engine::Rect savedList;
    float savedRowHeight;
    Engine::Rect nothingCard;
};

// Phone portrait 1080x1920, phone landscape 1920x1080, tablet portrait 1536x2048 and tablet landscape
// 2048x1536, in that order.
const std::vector<MenuPanelLayout>& MenuPanelLayouts();

} // namespace Content
