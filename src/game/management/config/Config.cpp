/*
 * Stores the list of saved names as a count with numbered keys, and each game as a record under a
 * prefix made from its name. The list functions and the game functions do not call each other, so
 * a caller that saves or deletes a game must also set the list. Record layout and checks are left
 * to GameRecord; the store is saved here, once the writes are done.
 */
#include "game/management/config/Config.h"

#include "engine/store/Store.h"
#include "engine/util/Log.h"
#include "game/management/config/GameRecord.h"

#include <algorithm>

namespace Chess::Config {

namespace {

constexpr const char* CountKey = "Saved games count";

void ReportMissing(const std::string& name) {
    Engine::Log::Error("There is no board saved by name " + name + "!");
}

} // namespace

Engine::Store& Config::Store() {
    return Engine::Store::Current();
}

void Config::WriteNames(const std::vector<std::string>& names) {
    Engine::Store& store = Store();
    // Read before the count is overwritten, and clamped so that a damaged value cannot stretch the
    // clean-up loop below.
    const int oldCount = std::clamp(store.GetInt(CountKey, 0), 0, MaxSavedGames);
    const int newCount = int(names.size());
    store.SetInt(CountKey, newCount);
    for (int i = 0; i < newCount; ++i) store.SetString(NameKey(i), names[std::size_t(i)]);
    // Going from five names to three overwrites keys 0 to 2 and deletes 3 and 4.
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
        // A count out of range gives an empty list, not a shortened one.
        return {};
    }
    std::vector<std::string> names;
    names.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) names.push_back(store.GetString(NameKey(i)));
    return names;
}

void Config::SaveGame(const std::string& name, int level, bool playerIsWhite,
                      const std::vector<std::string>& moves) {
    GameRecord::Write(Store(), Prefix(name), level, playerIsWhite, moves);
    Store().Save();
}

std::optional<SavedGameData> Config::LoadGame(const std::string& name) {
    // Checked here because Read does not look at the mark that says a record exists.
    if (!GameRecord::Exists(Store(), Prefix(name))) {
        ReportMissing(name);
        return std::nullopt;
    }
    // With false, moves are not compared with the legal ones; a move that cannot be played still
    // makes the load fail.
    return GameRecord::Read(Store(), Prefix(name), name, "The saved game \"" + name + "\"", false);
}

void Config::DeleteGame(const std::string& name) {
    if (!GameRecord::Exists(Store(), Prefix(name))) {
        ReportMissing(name);
        return;
    }
    GameRecord::Erase(Store(), Prefix(name));
    Store().Save();
}

} // namespace Chess::Config
