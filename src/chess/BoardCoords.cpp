/*
 * Fills five lookup tables in one pass over the 64 squares and hands out constant references into
 * them. Each accessor goes through BuiltTables, so the first caller pays for the build and later
 * ones read the same object.
 */
#include "chess/BoardCoords.h"

namespace Chess {
namespace {

struct Tables {
    std::map<std::string, int, std::less<>> nameToIndex;
    std::array<std::string, 64> indexToName;
    std::array<Vec2i, 64> indexToCoord{};
    std::map<std::string, Vec2i, std::less<>> nameToCoord;
    std::map<Vec2i, std::string> coordToName;
};

// Turned on at the end of the build, so a call to any table accessor sets it, not just Setup.
bool setup = false;

// Built on first use: a function-local static is initialised exactly once, before its first reader.
const Tables& BuiltTables() {
    static const Tables tables = [] {
        Tables t;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const std::string name = BoardCoords::NameOf({x, y});
                // For e4, x is 4 and y is 3, giving 8 * 3 + 4 = 28.
                const int index = 8 * y + x;
                const Vec2i coord{x, y};
                t.nameToIndex.emplace(name, index);
                t.indexToName[index] = name;
                t.indexToCoord[index] = coord;
                t.nameToCoord.emplace(name, coord);
                t.coordToName.emplace(coord, name);
            }
        }
        setup = true;
        return t;
    }();
    return tables;
}

} // namespace

void BoardCoords::Setup() {
    if (setup) return;
    BuiltTables();
}

bool BoardCoords::IsSetUp() {
    return setup;
}

const std::map<std::string, int, std::less<>>& BoardCoords::nameToIndex() {
    return BuiltTables().nameToIndex;
}
const std::array<std::string, 64>& BoardCoords::indexToName() {
    return BuiltTables().indexToName;
}
const std::array<Vec2i, 64>& BoardCoords::indexToCoord() {
    return BuiltTables().indexToCoord;
}
const std::map<std::string, Vec2i, std::less<>>& BoardCoords::nameToCoord() {
    return BuiltTables().nameToCoord;
}
const std::map<Vec2i, std::string>& BoardCoords::coordToName() {
    return BuiltTables().coordToName;
}

// Builds five characters with the blank at index 2, the layout BoardState cuts apart with
// substr(0, 2) and substr(3, 2). Coordinates are not range-checked.
std::string BoardCoords::MoveString(Vec2i from, Vec2i to) {
    return {static_cast<char>('a' + from.x), static_cast<char>('1' + from.y), ' ',
            static_cast<char>('a' + to.x), static_cast<char>('1' + to.y)};
}

} // namespace Chess
