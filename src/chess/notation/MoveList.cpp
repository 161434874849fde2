/*
 * Walks a line of positions pairwise and names each move from the position before and after it. A
 * line with fewer than two positions yields no words.
 */
#include "chess/notation/MoveList.h"

#include "chess/notation/San.h"

namespace Chess {

std::vector<std::string> MoveList::Words(const BoardStateList& line) {
    std::vector<std::string> words;
    int number = 1;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const bool whiteMoved = line[i]->lastMoveByWhite;
        if (whiteMoved)
            words.push_back(std::to_string(number) + ".");
        else if (i == 1)
            words.push_back(std::to_string(number) + "...");
        words.push_back(San::Of(*line[i - 1], *line[i]));
        // The number rises after Black's move, so a line opened by Black runs "1...", "e5", "2.",
        // "Nf3".
        if (!whiteMoved) ++number;
    }
    return words;
}

std::string MoveList::Text(const BoardStateList& line) {
    std::string text;
    for (const std::string& word : Words(line)) text += (text.empty() ? "" : " ") + word;
    return text;
}

} // namespace Chess
