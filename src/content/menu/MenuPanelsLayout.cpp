/*
 * Computes the rectangles of the menu for four screen sizes. Portrait stacks everything in one
 * centred column, Landscape splits the screen into a left and a right half, and both multiply
 * their spacings by s, so the tablets get the phone's design 1.2 times larger. Within each
 * function later rectangles are derived from earlier ones, so the order of the assignments
 * matters. MenuPanelLayouts runs them once and keeps the results.
 */
#include "content/menu/MenuPanelsLayout.h"

#include <algorithm>

namespace Content {

namespace {

using Engine::Rect;

// One column down the middle, the thumb's reach: the hero board on top, the controls below.
MenuPanelLayout Portrait(const char* name, Engine::Vec2i size, float s) {
    MenuPanelLayout l{};
    l.name = name;
    l.size = size;
    l.textScale = s;
    const float w = float(size.x), h = float(size.y);
    // At least 60 * s stays free on each side, and the column never exceeds 960 * s. Phone:
    // min(960, 960), so x is 60; tablet: min(1392, 1152) = 1152, so x is 192.
    const float column = std::min(w - 2 * 60 * s, 960 * s), x = (w - column) * 0.5f;
    const float bandHeight = 220 * s;
    l.band = {0, h - bandHeight, w, bandHeight};
    l.back = {x, h - bandHeight + 40 * s, 240 * s, 140 * s};
    // The Back button's 240 plus a gap of 24 is taken off both ends, which keeps the heading
    // centred: on the phone 324 to 756, around 540.
    l.heading = {x + 264 * s, h - bandHeight + 30 * s, column - 528 * s, 160 * s};
    const float top = h - bandHeight; // everything below the band
    const float button = 150 * s, gap = 36 * s;
    const float buttonsHeight = 4 * button + 3 * gap;
    l.mainButtons = {x, 80 * s, column, buttonsHeight};
    l.heroWindow = {0, l.mainButtons.y + buttonsHeight + 60 * s, w,
                    top - (l.mainButtons.y + buttonsHeight + 60 * s)};
    l.resetCard = {x, 80 * s, column, 560 * s};
    l.continueCard = {x, l.heroWindow.y + 32 * s, column, 170 * s};

    const float card = 420 * s;
    l.onePlayerCard = {x, top - 80 * s - card, column, card};
    l.twoPlayersCard = {x, l.onePlayerCard.y - 60 * s - card, column, card};

    l.sides = {x, top - 40 * s - 170 * s, column, 170 * s};
    l.levelHeight = 200 * s;
    const float levelsHeight = 2 * l.levelHeight + 24 * s;
    l.levels = {x, 70 * s, column, levelsHeight};
    l.arrowWidth = 180 * s;
    l.captionHeight = 90 * s;
    // Stacked from the bottom: levels, a gap of 40, the caption, then the window. On the phone 70
    // + 424 + 40 + 90 = 624. The window takes what remains up to 30 below the side buttons, 836
    // there.
    const float windowBottom = l.levels.y + levelsHeight + 40 * s + l.captionHeight;
    l.styleWindow = {0, windowBottom, w, l.sides.y - 30 * s - windowBottom};

    l.twoPlay = {x, 80 * s, column, 170 * s};
    l.twoNote = {x, l.twoPlay.y + 170 * s + 40 * s, column, 160 * s};
    const float twoBottom = l.twoNote.y + 160 * s + 30 * s + l.captionHeight;
    l.twoStyleWindow = {0, twoBottom, w, top - 40 * s - twoBottom};

    l.savedRowHeight = 240 * s;
    l.savedList = {x, 60 * s, column, top - 100 * s};
    l.nothingCard = {x, top - 120 * s - 420 * s, column, 420 * s};
    return l;
}

// Two halves held in both hands: the board on the left, the controls on the right.
MenuPanelLayout Landscape(const char* name, Engine::Vec2i size, float s) {
    MenuPanelLayout l{};
    l.name = name;
    l.size = size;
    l.textScale = s;
    const float w = float(size.x), h = float(size.y);
    const float bandHeight = 180 * s, margin = 48 * s;
    l.band = {0, h - bandHeight, w, bandHeight};
    l.back = {margin, h - bandHeight + 24 * s, 240 * s, 132 * s};
    l.heading = {margin + 264 * s, h - bandHeight + 20 * s, w - 2 * (margin + 264 * s), 140 * s};
    const float top = h - bandHeight;
    const float half = w * 0.5f;
    // The halves share one margin at the middle, half of it on this side. Phone: 960 + 24 = 984,
    // leaving a width of 888.
    const float right = half + margin * 0.5f, rightWidth = w - right - margin;

    const float button = 150 * s, gap = 30 * s;
    const float buttonsHeight = 4 * button + 3 * gap;
    l.heroWindow = {0, 0, half, top};
    l.mainButtons = {right, (top - buttonsHeight) * 0.5f, rightWidth, buttonsHeight};
    l.resetCard = {right, (top - 520 * s) * 0.5f, rightWidth, 520 * s};
    l.continueCard = {margin, margin, half - 2 * margin, 170 * s};

    const float cardWidth = (w - 3 * margin) * 0.5f, card = std::min(top - 2 * margin, 460 * s);
    l.onePlayerCard = {margin, (top - card) * 0.5f, cardWidth, card};
    l.twoPlayersCard = {2 * margin + cardWidth, (top - card) * 0.5f, cardWidth, card};

    l.arrowWidth = 180 * s;
    l.captionHeight = 84 * s;
    l.styleWindow = {0, margin + l.captionHeight, half, top - 2 * margin - l.captionHeight};
    l.sides = {right, top - margin - 160 * s, rightWidth, 160 * s};
    // Two rows and their gap must fit between the bottom margin and one margin below the side
    // buttons. On the phone that allows 286, so the 190 limit decides.
    l.levelHeight = std::min(190 * s, (l.sides.y - 2 * margin - 24 * s) * 0.5f);
    const float levelsHeight = 2 * l.levelHeight + 24 * s;
    l.levels = {right, margin, rightWidth, levelsHeight};

    l.twoStyleWindow = l.styleWindow;
    // The note starts 20 above the middle and the Play button ends 20 below it: 470 and 430 on the
    // phone.
    l.twoNote = {right, top * 0.5f + 20 * s, rightWidth, 200 * s};
    l.twoPlay = {right, top * 0.5f - 190 * s, rightWidth, 170 * s};

    l.savedRowHeight = 220 * s;
    const float listWidth = std::min(w - 2 * margin, 1200 * s);
    l.savedList = {(w - listWidth) * 0.5f, margin, listWidth, top - 2 * margin};
    l.nothingCard = {(w - listWidth) * 0.5f, (top - 400 * s) * 0.5f, listWidth, 400 * s};
    return l;
}

} // namespace

const std::vector<MenuPanelLayout>& MenuPanelLayouts() {
    // Built on first use and never changed, so references to its elements stay valid; the menu
    // templates hold such references.
    static const std::vector<MenuPanelLayout> layouts = {
        Portrait("Phone portrait", {1080, 1920}, 1.0f), Landscape("Phone landscape", {1920, 1080}, 1.0f),
        Portrait("Tablet portrait", {1536, 2048}, 1.2f), Landscape("Tablet landscape", {2048, 1536}, 1.2f)};
    return layouts;
}

} // namespace Content
