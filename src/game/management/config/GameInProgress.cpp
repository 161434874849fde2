/*
 * Keeps a single unfinished game under a fixed prefix, using GameRecord for the game and one extra
 * key for the board style. Load accepts the two only together: if either fails, both are dropped
 * and saved, so the same damage is not reported at the next start.
 */
#include "game/management/config/GameInProgress.h"

#include "engine/store/Store.h"
#include "engine/util/Log.h"
#include "game/management/config/GameRecord.h"

namespace Chess::Config {

namespace {

const std::string styleKey = std::string(GameInProgress::Prefix) + " Style";

void Drop() {
    Engine::Store& store = Engine::Store::Current();
    GameRecord::Erase(store, GameInProgress::Prefix);
    // GameRecord knows nothing of the style key, so erasing the record alone would leave it
    // behind.
    store.DeleteKey(styleKey);
    store.Save();
}

} // namespace

void GameInProgress::Keep(int level, bool playerIsWhite, const std::string& style,
                          const std::vector<std::string>& moves) {
    Engine::Store& store = Engine::Store::Current();
    GameRecord::Write(store, Prefix, level, playerIsWhite, moves);
    store.SetString(styleKey, style);
    store.Save();
}

std::optional<GameInProgress::Kept> GameInProgress::Load() {
    const Engine::Store& store = Engine::Store::Current();
    if (!GameRecord::Exists(store, Prefix)) return std::nullopt;
    // With true, each move must be among the legal moves of the position it is played in.
    auto game = GameRecord::Read(store, Prefix, "", "The game in progress", true);
    const std::string style = store.GetString(styleKey);
    if (game && style.empty()) {
        Engine::Log::Error("The game in progress cannot be read: \"" + styleKey + "\" is missing");
        game.reset();
    }
    if (!game) {
        Drop();
        return std::nullopt;
    }
    return Kept{std::move(*game), style};
}

void GameInProgress::Forget() {
    // A style left without a record is still removed; with neither present, the store is not
    // saved.
    if (!Exists() && !Engine::Store::Current().HasKey(styleKey)) return;
    Drop();
}

bool GameInProgress::Exists() {
    return GameRecord::Exists(Engine::Store::Current(), Prefix);
}

} // namespace Chess::Config
