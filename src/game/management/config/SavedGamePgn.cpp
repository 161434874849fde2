/*
 * Builds the PGN text of a saved game by naming the two sides and handing its move list to the PGN
 * writer.
 */
#include "game/management/config/SavedGamePgn.h"

#include "chess/Fen.h"
#include "chess/notation/Pgn.h"

namespace Chess::Config {

std::string SavedGamePgn(const SavedGameData& game) {
    Pgn::Header header;
    header.site = "chess3d";
    if (game.botLevel < 0) {
        header.white = "White player";
        header.black = "Black player";
    } else {
        const std::string bot = "Level " + std::to_string(game.botLevel) + " bot";
        header.white = game.playerIsWhite ? "Player" : bot;
        header.black = game.playerIsWhite ? bot : "Player";
    }
    // The stored moves start from the initial position, so the writer gets that same position and
    // game.boards is not needed.
    return Pgn::Write(header, Fen::Load(Fen::initial), game.moves);
}

} // namespace Chess::Config
