/*
 * Turns a start request into one GameManager entry call, or into a message saying why it could
 * not. The choices are tried in a fixed order: the game in progress, a saved game, two players,
 * then the bot; a resumed game therefore ignores twoPlayers, level and playerIsWhite.
 */
#include "content/game/GameStart.h"

#include "content/BoardStyles.h"
#include "content/game/BoardConfigs.h"

#include "game/management/BotLevels.h"
#include "game/management/GameManager.h"
#include "game/management/config/Config.h"
#include <algorithm>
#include <vector>

namespace Content {

namespace {

// The result points into what BoardConfigs() returns, so that has to outlive its use.
const Chess::Config::BoardConfig* FindStyle(const std::string& name) {
    for (const Chess::Config::BoardConfig& config : BoardConfigs())
        if (config.name == name) return &config;
    return nullptr;
}

} // namespace

std::string StyleNames() {
    std::string names;
    for (const std::string& name : BoardStyleNames()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

bool IsStyleName(const std::string& name) {
    // Holding the list in a local keeps begin and end on the same container.
    const auto names = BoardStyleNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string ContinueGameInProgress() {
    std::vector<const Chess::Config::BoardConfig*> styles;
    for (const Chess::Config::BoardConfig& config : BoardConfigs()) styles.push_back(&config);
    return GameManager::ContinueGameInProgress(styles);
}

std::string StartGame(const GameStart& start) {
    if (start.continueInProgress) return ContinueGameInProgress();
    // Names are checked first, so an unknown one is refused before BoardConfigs() is called; the
    // second check catches a listed name that has no config.
    if (!IsStyleName(start.style))
        return "no board style '" + start.style + "' (known: " + StyleNames() + ")";
    const Chess::Config::BoardConfig* style = FindStyle(start.style);
    if (!style) return "no board style '" + start.style + "' (known: " + StyleNames() + ")";
    if (!start.resume.empty()) {
        const auto game = Chess::Config::Config::LoadGame(start.resume);
        if (!game) return "no saved game '" + start.resume + "' can be read (see the log above)";
        GameManager::LoadGame(*style, *game);
        return {};
    }
    if (start.twoPlayers) {
        GameManager::Init2PlayerGame(*style);
        return {};
    }
    if (!HasBotLevel(start.level))
        return "no bot for level " + std::to_string(start.level) + " (levels are 1 to 8)";
    GameManager::Init1PlayerGame(*style, start.playerIsWhite, start.level);
    return {};
}

} // namespace Content
