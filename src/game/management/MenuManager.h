#pragma once

#include <string>

namespace Chess::Config {
struct BoardConfig;
}

// The way into the game scene. The menu scene is still to come: until then only the static start of a
// one-player game exists, and the board style "chosen in the menu" is the one being played.
class MenuManager {
public:
    MenuManager() = delete;

    // The scene name that LoadScene is about to load.
    static std::string scr;

    static const Chess::Config::BoardConfig* BoardConfig();

    // Sets up a one-player game at level and loads the game scene; a level without a bot is refused with an
    // error line and nothing changes.
    static void Play(int level, bool playerIsWhite, const std::string& gameSceneName);
    static void LoadScene(const std::string& sceneName);
};
