#pragma once

#include "chess/Vec2i.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Chess {

// Conversions between square names ("e4"), square indices (8 * y + x) and coordinates.
// The five tables hold exactly the 64 squares; a lookup of anything else fails (std::out_of_range
// from at(), or end() from find()). They are reached through functions that build them on first
// use, so no reader can see them unbuilt, whatever the order of static initialisation.
class BoardCoords {
public:
    BoardCoords() = delete;

    // Builds the tables; every later call does nothing.
    static void Setup();
    static bool IsSetUp();

    static const std::map<std::string, int, std::less<>>& nameToIndex();
    static const std::array<std::string, 64>& indexToName();
    static const std::array<Vec2i, 64>& indexToCoord();
    static const std::map<std::string, Vec2i, std::less<>>& nameToCoord();
    static const std::map<Vec2i, std::string>& coordToName();

    // Table-free forms for the move rules, which look squares up on every test.
    // ParseName accepts exactly the 64 lower-case names.
    static constexpr std::optional<Vec2i> ParseName(std::string_view name) {
        if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
            return std::nullopt;
        return Vec2i{name[0] - 'a', name[1] - '1'};
    }
    static constexpr bool OnBoard(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }
    static constexpr bool OnBoard(Vec2i c) { return OnBoard(c.x, c.y); }
    // The name of an on-board coordinate as two characters.
    static constexpr std::array<char, 2> NameChars(Vec2i c) {
        return {static_cast<char>('a' + c.x), static_cast<char>('1' + c.y)};
    }
    static std::string NameOf(Vec2i c) {
        return {static_cast<char>('a' + c.x), static_cast<char>('1' + c.y)};
    }
    // "e2 e4" for two on-board coordinates.
    static std::string MoveString(Vec2i from, Vec2i to);
};

} // namespace Chess
