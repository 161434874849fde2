// The FEN reader takes any bytes: only a FenError may come out, and a FEN it accepts writes back as
// a record that reads back to the same board.
#include "FuzzCheck.h"

#include "chess/Fen.h"
#include "chess/FenError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view fen(reinterpret_cast<const char*>(data), size);
    Chess::BoardStatePtr state;
    try {
        state = Chess::Fen::Load(fen);
    } catch (const Chess::FenError&) {
        return 0;
    }
    const std::string written = Chess::Fen::Write(*state);
    Chess::BoardStatePtr again;
    try {
        again = Chess::Fen::Load(written);
    } catch (const Chess::FenError& e) {
        FuzzFail("the FEN written for an accepted one is refused: " + written + " (" + e.what() + ")");
    }
    FuzzRequire(again->GetTiles() == state->GetTiles(), "the board read back differs: " + written);
    FuzzRequire(again->whiteTurnNext == state->whiteTurnNext,
                "the side to move read back differs: " + written);
    FuzzRequire(again->isCheck == state->isCheck, "the check read back differs: " + written);
    FuzzRequire(Chess::Fen::Write(*again) == written, "writing it again gives another FEN: " + written);
    return 0;
}
