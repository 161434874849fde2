/*
 * Writes, reads and erases one game as a group of keys sharing a prefix: a mark that it exists,
 * level, side, move count and one key per move. Only moves are stored, so Read rebuilds the
 * positions by playing them in order from the initial one and gives up at the first damaged key.
 * Nothing here saves the store; callers do that after their last change, which lets them add keys
 * of their own to the same save.
 */
#include "game/management/config/GameRecord.h"

#include "chess/InitialPosition.h"
#include "chess/MoveError.h"
#include "engine/store/Store.h"
#include "engine/util/Log.h"
#include "game/management/BotLevels.h"

#include <algorithm>
#include <climits>

namespace Chess::Config::GameRecord {

namespace {

// Distinguishes an absent key, or one that holds a string, from a stored integer.
constexpr std::int32_t NoInt = INT32_MIN;

std::string MoveKey(const std::string& prefix, int index) {
    return prefix + " move " + std::to_string(index);
}

// What a game is saved with: a bot level, or -1 for two players.
bool IsLevel(std::int32_t level) {
    return level == -1 || HasBotLevel(level);
}

// A count without the mark is ignored, and the clamp bounds the loops that delete move keys.
int StoredCount(const Engine::Store& store, const std::string& prefix) {
    if (!Exists(store, prefix)) return 0;
    return std::clamp(store.GetInt(prefix + " Moves Count", 0), 0, MaxMovesCount);
}

} // namespace

bool Exists(const Engine::Store& store, const std::string& prefix) {
    return store.GetInt(prefix + " Exists", 0) != 0;
}

void Write(Engine::Store& store, const std::string& prefix, int level, bool playerIsWhite,
           const std::vector<std::string>& moves) {
    // An earlier game under this prefix may have had more moves; its extra keys would linger unread.
    const int oldCount = StoredCount(store, prefix);
    const int count = int(moves.size());
    store.SetInt(prefix + " Exists", 1);
    store.SetInt(prefix + " Level", level);
    store.SetInt(prefix + " Player Is White", playerIsWhite ? 1 : 0);
    store.SetInt(prefix + " Moves Count", count);
    for (int i = count - 1; i >= 0; --i) store.SetString(MoveKey(prefix, i), moves[std::size_t(i)]);
    // If the earlier game had ten moves and this one has seven, keys 7 to 9 are deleted. The old
    // count was therefore taken before the new one replaced it.
    for (int i = count; i < oldCount; ++i) store.DeleteKey(MoveKey(prefix, i));
}

// Changes nothing in the store, even on damage, so dropping a bad record is up to the caller.
std::optional<SavedGameData> Read(const Engine::Store& store, const std::string& prefix,
                                  const std::string& name, const std::string& what, bool legalOnly) {
    // Each failing path returns through this helper, so a failed read logs one error line and
    // yields no partial game.
    const auto damage = [&](const std::string& key, const std::string& problem) {
        Engine::Log::Error(what + " cannot be read: \"" + key + "\" " + problem);
        return std::nullopt;
    };
    const std::string levelKey = prefix + " Level";
    const std::string sideKey = prefix + " Player Is White";
    const std::string countKey = prefix + " Moves Count";
    for (const std::string* key : {&levelKey, &sideKey, &countKey})
        if (store.GetInt(*key, NoInt) == NoInt) return damage(*key, "is missing");
    const std::int32_t level = store.GetInt(levelKey);
    if (!IsLevel(level)) return damage(levelKey, "holds " + std::to_string(level) + ", which is no level");
    const std::int32_t count = store.GetInt(countKey);
    // The count is refused, not clamped, since a shortened game would end in a different position.
    // The check also comes before the count is used to reserve memory.
    if (count < 0 || count > MaxMovesCount)
        return damage(countKey, "holds " + std::to_string(count) + ", which is no move count");

    std::vector<std::string> moves;
    BoardStateList boards;
    moves.reserve(std::size_t(count));
    boards.reserve(std::size_t(count));
    const BoardState* previous = InitialState().get();
    for (int i = 0; i < count; ++i) {
        const std::string key = MoveKey(prefix, i);
        if (!store.HasKey(key)) return damage(key, "is missing");
        std::string move = store.GetString(key);
        if (legalOnly) {
            // The legal moves are the successor states of the position so far, and the stored text
            // must equal the last move of one of them exactly.
            const auto& legal = previous->InitPossibleMoves();
            if (std::none_of(legal.begin(), legal.end(),
                             [&](const BoardStatePtr& s) { return s->lastMove == move; }))
                return damage(key, "holds \"" + move + "\", which the rules do not allow there");
        }
        try {
            // Each state is built from the one before: move 0 on the initial position gives
            // boards[0], and move 1 on boards[0] gives boards[1]. So boards[i] is the position
            // after moves[i], and the initial position is not in the list.
            boards.push_back(std::make_shared<const BoardState>(
                *previous, move, BoardState::ConstructType::IgnoreLegalityAndPossibleMoves));
        } catch (const MoveError& e) {
            return damage(key, "holds \"" + move + "\", which cannot be played: " + e.what());
        }
        // The plain pointer stays good because the list shares ownership of the state, which does
        // not move when the list grows.
        previous = boards.back().get();
        moves.push_back(std::move(move));
    }
    return SavedGameData(name, level, store.GetInt(sideKey) == 1, std::move(moves), std::move(boards));
}

void Erase(Engine::Store& store, const std::string& prefix) {
    // Must come before the deletions, because the count is taken as 0 once the mark is gone. If it
    // says 3 but move keys 0 to 4 exist, the loop below runs on through 4 and stops at the first
    // absent key.
    const int count = StoredCount(store, prefix);
    store.DeleteKey(prefix + " Exists");
    store.DeleteKey(prefix + " Level");
    store.DeleteKey(prefix + " Player Is White");
    store.DeleteKey(prefix + " Moves Count");
    // A damaged count may say fewer moves than there are keys: they go too.
    for (int i = 0; i < count || store.HasKey(MoveKey(prefix, i)); ++i) store.DeleteKey(MoveKey(prefix, i));
}

} // namespace Chess::Config::GameRecord
