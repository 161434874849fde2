/*
 * Turns a figure number into its enumeration name through a table that must stay in the enum's
 * order.
 */
#include "chess/Figure.h"

namespace Chess {

std::string FigureName(Figure f) {
    static constexpr std::array<const char*, FigureCount> names = {
        "Empty",     "PawnWhite",  "HorseWhite",  "BishopWhite", "CastleWhite", "QueenWhite", "KingWhite",
        "PawnBlack", "HorseBlack", "BishopBlack", "CastleBlack", "QueenBlack",  "KingBlack"};
    const int v = ToInt(f);
    // A number outside 0 to 12 gets no name: 13 comes back as "13".
    if (v >= 0 && v < FigureCount) return names[v];
    return std::to_string(v);
}

} // namespace Chess
