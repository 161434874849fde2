#include "game/management/config/Config.h"

#include "chess/InitialPosition.h"
#include "chess/MoveError.h"
#include "engine/store/Store.h"
#include "engine/util/Log.h"
#include "game/management/BotLevels.h"

#include <algorithm>
#include <climits>

namespace Chess::Config {

namespace {

constexpr const char* CountKey = "Saved games count";

// Distinguishes an absent key, or one that holds a string, from a stored integer.
constexpr std::int32_t NoInt = INT32_MIN;

void ReportDamage(const std::string& name, const std::string& key, const std::string& problem) {
    Engine::Log::Error("The saved game \"" + name + "\" cannot be read: \"" + key + "\" " + problem);
}

void ReportMissing(const std::string& name) {
    Engine::Log::Error("There is no board saved by name " + name + "!");
}

// What SaveGame writes: a bot level, or -1 for two players.
bool IsLevel(std::int32_t level) {
    return level == -1 || HasBotLevel(level);
}

} // namespace

Engine::Store& Config::Store() {
    return Engine::Store::Current();
}

void Config::WriteNames(const std::vector<std::string>& names) {
    Engine::Store& store = Store();
    const int oldCount = std::clamp(store.GetInt(CountKey, 0), 0, MaxSavedGames);
    const int newCount = int(names.size());
    store.SetInt(CountKey, newCount);
    for (int i = 0; i < newCount; ++i) store.SetString(NameKey(i), names[std::size_t(i)]);
    for (int i = newCount; i < oldCount; ++i) store.DeleteKey(NameKey(i));
}

void Config::ClearSavedGameNames() {
    if (Store().GetInt(CountKey, 0) == 0) return;
    WriteNames({});
    Store().Save();
}

void Config::SetSavedGameNames(const std::vector<std::string>& names) {
    // The old list goes in the same save as the new one arrives: no moment without a list.
    WriteNames(names);
    Store().Save();
}

std::vector<std::string> Config::GetSavedGameNames() {
    const Engine::Store& store = Store();
    const std::int32_t count = store.GetInt(CountKey, 0);
    if (count < 0 || count > MaxSavedGames) {
        Engine::Log::Error("The saved games list cannot be read: \"" + std::string(CountKey) + "\" holds " +
                           std::to_string(count));
        return {};
    }
    std::vector<std::string> names;
    names.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) names.push_back(store.GetString(NameKey(i)));
    return names;
}

void Config::SaveGame(const std::string& name, int level, bool playerIsWhite,
                      const std::vector<std::string>& moves) {
    Engine::Store& store = Store();
    const std::string prefix = Prefix(name);
    // An earlier game under this name may have had more moves; its extra keys would linger unread.
    const int oldCount = store.GetInt(prefix + " Exists", 0) != 0
                             ? std::clamp(store.GetInt(prefix + " Moves Count", 0), 0, MaxMovesCount)
                             : 0;
    const int count = int(moves.size());
    store.SetInt(prefix + " Exists", 1);
    store.SetInt(prefix + " Level", level);
    store.SetInt(prefix + " Player Is White", playerIsWhite ? 1 : 0);
    store.SetInt(prefix + " Moves Count", count);
    for (int i = count - 1; i >= 0; --i) store.SetString(MoveKey(name, i), moves[std::size_t(i)]);
    for (int i = count; i < oldCount; ++i) store.DeleteKey(MoveKey(name, i));
    store.Save();
}

std::optional<SavedGameData> Config::LoadGame(const std::string& name) {
    const Engine::Store& store = Store();
    const std::string prefix = Prefix(name);
    if (store.GetInt(prefix + " Exists", 0) == 0) {
        ReportMissing(name);
        return std::nullopt;
    }
    const std::string levelKey = prefix + " Level";
    const std::string sideKey = prefix + " Player Is White";
    const std::string countKey = prefix + " Moves Count";
    for (const std::string* key : {&levelKey, &sideKey, &countKey}) {
        if (store.GetInt(*key, NoInt) == NoInt) {
            ReportDamage(name, *key, "is missing");
            return std::nullopt;
        }
    }
    const std::int32_t level = store.GetInt(levelKey);
    if (!IsLevel(level)) {
        ReportDamage(name, levelKey, "holds " + std::to_string(level) + ", which is no level");
        return std::nullopt;
    }
    const std::int32_t count = store.GetInt(countKey);
    if (count < 0 || count > MaxMovesCount) {
        ReportDamage(name, countKey, "holds " + std::to_string(count) + ", which is no move count");
        return std::nullopt;
    }

    std::vector<std::string> moves;
    BoardStateList boards;
    moves.reserve(std::size_t(count));
    boards.reserve(std::size_t(count));
    const BoardState* previous = InitialState().get();
    for (int i = 0; i < count; ++i) {
        const std::string key = MoveKey(name, i);
        if (!store.HasKey(key)) {
            ReportDamage(name, key, "is missing");
            return std::nullopt;
        }
        std::string move = store.GetString(key);
        try {
            boards.push_back(std::make_shared<const BoardState>(
                *previous, move, BoardState::ConstructType::IgnoreLegalityAndPossibleMoves));
        } catch (const MoveError& e) {
            ReportDamage(name, key, "holds \"" + move + "\", which cannot be played: " + e.what());
            return std::nullopt;
        }
        previous = boards.back().get();
        moves.push_back(std::move(move));
    }
    return SavedGameData(name, level, store.GetInt(sideKey) == 1, std::move(moves), std::move(boards));
}

void Config::DeleteGame(const std::string& name) {
    Engine::Store& store = Store();
    const std::string prefix = Prefix(name);
    if (store.GetInt(prefix + " Exists", 0) == 0) {
        ReportMissing(name);
        return;
    }
    store.DeleteKey(prefix + " Exists");
    store.DeleteKey(prefix + " Level");
    store.DeleteKey(prefix + " Player Is White");
    const int count = std::clamp(store.GetInt(prefix + " Moves Count", 0), 0, MaxMovesCount);
    store.DeleteKey(prefix + " Moves Count");
    for (int i = 0; i < count; ++i) store.DeleteKey(MoveKey(name, i));
    store.Save();
}

} // namespace Chess::Config
