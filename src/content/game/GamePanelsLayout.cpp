#include "content/game/GamePanelsLayout.h"

namespace Content {

namespace {

using Engine::Rect;

// Steep enough, on every screen, that a queen's crown and a king's cross show on their own square in
// front of the pawn before them rather than over it, and the board fills more of its area; still low
// enough that the figures stand up.
constexpr float ViewPitch = 72.0f;

// Portrait: the board in the middle, a top band with the menu, the scores and quit, and a bottom band
// with the controls used during play, in reach of the thumb. The end-of-game cards sit across the
// top of the board, where the game is over anyway.
GamePanelLayout PhonePortrait() {
    GamePanelLayout l{};
    l.name = "Phone portrait";
    l.size = {1080, 1920};
    l.textScale = 1.0f;
    l.boardArea = {0, 330, 1080, 1340};
    l.bands = {{0, 1670, 1080, 250}, {0, 0, 1080, 250}};
    l.moveList = {24, 250, 1032, 80};
    l.menu = {24, 1694, 140, 202};
    l.quit = {916, 1694, 140, 202};
    l.whiteScore = {188, 1706, 330, 178};
    l.blackScore = {562, 1706, 330, 178};
    const float buttonY = 25, w = 180, h = 200;
    l.undo = {36, buttonY, w, h};
    l.view = {243, buttonY, w, h};
    l.sound = {450, buttonY, w, h};
    l.save = {657, buttonY, w, h};
    l.restart = {864, buttonY, w, h};
    l.resultCard = {40, 1436, 1000, 210};
    l.nextLevelCard = {40, 1222, 1000, 190};
    l.saveCard = {80, 840, 920, 520};
    l.pitch = ViewPitch;
    l.fieldOfView3D = 40.0f;
    return l;
}

// Landscape: the board in the middle at full height, held in both hands: the scores and the
// end-of-game cards in the left column, the controls in the right one.
GamePanelLayout PhoneLandscape() {
    GamePanelLayout l{};
    l.name = "Phone landscape";
    l.size = {1920, 1080};
    l.textScale = 1.0f;
    l.boardArea = {560, 0, 800, 1080};
    l.bands = {{0, 0, 560, 1080}, {1360, 0, 560, 1080}};
    l.blackScore = {32, 848, 496, 200};
    l.whiteScore = {32, 616, 496, 200};
    // Under the scores; the result card covers it when the game is over.
    l.moveList = {32, 496, 496, 96};
    l.resultCard = {32, 316, 496, 268};
    l.nextLevelCard = {32, 32, 496, 252};
    const float left = 1392, right = 1656, w = 232, h = 200;
    l.menu = {left, 848, w, h};
    l.quit = {right, 848, w, h};
    l.restart = {left, 496, w, h};
    l.sound = {left, 264, w, h};
    l.save = {right, 264, w, h};
    l.view = {left, 32, w, h};
    l.undo = {right, 32, w, h};
    l.saveCard = {500, 220, 920, 520};
    l.pitch = ViewPitch;
    l.fieldOfView3D = 40.0f;
    return l;
}

GamePanelLayout TabletPortrait() {
    GamePanelLayout l{};
    l.name = "Tablet portrait";
    l.size = {1536, 2048};
    l.textScale = 1.2f;
    l.boardArea = {0, 370, 1536, 1398};
    l.bands = {{0, 1768, 1536, 280}, {0, 0, 1536, 280}};
    l.moveList = {40, 280, 1456, 90};
    l.menu = {40, 1808, 168, 200};
    l.quit = {1328, 1808, 168, 200};
    l.whiteScore = {348, 1812, 400, 192};
    l.blackScore = {788, 1812, 400, 192};
    const float buttonY = 35, w = 208, h = 210;
    l.undo = {152, buttonY, w, h};
    l.view = {408, buttonY, w, h};
    l.sound = {664, buttonY, w, h};
    l.save = {920, buttonY, w, h};
    l.restart = {1176, buttonY, w, h};
    l.resultCard = {168, 1506, 1200, 230};
    l.nextLevelCard = {168, 1282, 1200, 200};
    l.saveCard = {268, 820, 1000, 560};
    l.pitch = ViewPitch;
    l.fieldOfView3D = 40.0f;
    return l;
}

GamePanelLayout TabletLandscape() {
    GamePanelLayout l{};
    l.name = "Tablet landscape";
    l.size = {2048, 1536};
    l.textScale = 1.2f;
    l.boardArea = {480, 0, 1088, 1536};
    l.bands = {{0, 0, 480, 1536}, {1568, 0, 480, 1536}};
    l.blackScore = {32, 1304, 416, 200};
    l.whiteScore = {32, 1072, 416, 200};
    l.moveList = {32, 940, 416, 108};
    l.resultCard = {32, 700, 416, 300};
    l.nextLevelCard = {32, 380, 416, 290};
    const float left = 1600, right = 1824, w = 192, h = 210;
    l.menu = {left, 1294, w, h};
    l.quit = {right, 1294, w, h};
    l.restart = {left, 516, w, h};
    l.sound = {left, 274, w, h};
    l.save = {right, 274, w, h};
    l.view = {left, 32, w, h};
    l.undo = {right, 32, w, h};
    l.saveCard = {524, 488, 1000, 560};
    l.pitch = ViewPitch;
    l.fieldOfView3D = 40.0f;
    return l;
}

} // namespace

const std::vector<GamePanelLayout>& GamePanelLayouts() {
    static const std::vector<GamePanelLayout> layouts = {PhonePortrait(), PhoneLandscape(), TabletPortrait(),
                                                         TabletLandscape()};
    return layouts;
}

} // namespace Content
