/*
 * Holds the static set-up of a game and the look-up of legal moves by starting square. The Init
 * functions and LoadGame fill the statics that the game scene then reads; ContinueGameInProgress
 * finds the kept game's board style and goes through LoadGame. A null `bot` is what marks a
 * two-player game.
 */
#include "game/management/GameManager.h"

#include "chess/InitialPosition.h"
#include "chess/ai/BotSelector.h"
#include "game/management/config/BoardConfig.h"
#include "game/management/config/GameInProgress.h"

std::unique_ptr<Chess::AI::Bot> GameManager::bot;
bool GameManager::playerIsWhite = true;
int GameManager::level = -1;
int GameManager::whiteScore = 0;
int GameManager::blackScore = 0;
Engine::Ref<GameManager> GameManager::instance;
std::optional<Chess::Config::SavedGameData> GameManager::savedGameData;
Chess::BoardStatePtr GameManager::currentBoard = Chess::InitialState();
const Chess::Config::BoardConfig* GameManager::currentBoardConfig = nullptr;

bool GameManager::IsDisplayingWhiteSide() {
    if (IsPlayingAgainstBot()) return playerIsWhite;
    return IsWhitesTurn();
}

const Chess::BoardStatePtr& GameManager::initialState() {
    return Chess::InitialState();
}

// The parameters `playerIsWhite` and `level` hide the statics of the same names, so those
// assignments need the GameManager:: prefix.
void GameManager::Init1PlayerGame(const Chess::Config::BoardConfig& boardConfig, bool playerIsWhite,
                                  int level) {
    currentBoardConfig = &boardConfig;
    bot = Chess::AI::BotSelector::Select(level);
    GameManager::playerIsWhite = playerIsWhite;
    GameManager::level = level;
    whiteScore = 0;
    blackScore = 0;
}

void GameManager::Init2PlayerGame(const Chess::Config::BoardConfig& boardConfig) {
    whiteScore = 0;
    blackScore = 0;
    currentBoardConfig = &boardConfig;
    level = -1;
    playerIsWhite = true;
    bot = nullptr;
}

void GameManager::LoadGame(const Chess::Config::BoardConfig& boardConfig,
                           const Chess::Config::SavedGameData& data) {
    currentBoardConfig = &boardConfig;
    savedGameData = data;
    whiteScore = 0;
    blackScore = 0;
    level = data.botLevel;
    playerIsWhite = data.playerIsWhite;
    // Play resumes from the last saved position; a save without positions starts from the initial
    // one.
    currentBoard = data.boards.empty() ? initialState() : data.boards.back();
    currentBoard->InitPossibleMoves();
    // -1 stands for two players, so no bot is selected and IsPlayingAgainstBot turns false.
    bot = data.botLevel == -1 ? nullptr : Chess::AI::BotSelector::Select(level);
}

std::string
GameManager::ContinueGameInProgress(const std::vector<const Chess::Config::BoardConfig*>& styles) {
    const auto kept = Chess::Config::GameInProgress::Load();
    if (!kept) return "there is no game in progress to continue";
    for (const Chess::Config::BoardConfig* style : styles)
        if (style && style->name == kept->style) {
            LoadGame(*style, kept->game);
            return {};
        }
    // Reached when no style has the kept name; forgetting the game keeps it from being found again
    // at the next attempt.
    Chess::Config::GameInProgress::Forget();
    return "the game in progress was played on a board style that is gone: '" + kept->style + "'";
}

// Each reachable position carries in `lastMove` the move leading to it, whose text begins with its
// starting square, so a prefix test is enough. Positions without a `lastMove` are skipped.
bool GameManager::CanMoveFromPoint(std::string_view from) const {
    for (const Chess::BoardStatePtr& next : currentBoard->InitPossibleMoves())
        if (next->lastMove && next->lastMove->starts_with(from)) return true;
    return false;
}

// Same prefix test as CanMoveFromPoint, but collects the full move texts in the order the
// positions come; empty when nothing can move from there.
std::vector<std::string> GameManager::GetMovesFromPoint(std::string_view from) const {
    std::vector<std::string> found;
    for (const Chess::BoardStatePtr& next : currentBoard->InitPossibleMoves())
        if (next->lastMove && next->lastMove->starts_with(from)) found.push_back(*next->lastMove);
    return found;
}
