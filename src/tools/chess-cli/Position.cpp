/*
 * Turns the command-line arguments into a position, for the commands that take a start and a move
 * list. StartPosition takes --fen out of the invocation, so it must run before the caller asks for
 * the positionals; PlayMoves then walks from position to position by picking successors. Bad input
 * leaves both as a UsageError.
 */
#include "Position.h"

#include "UsageError.h"

#include "chess/BoardCoords.h"
#include "chess/Fen.h"
#include "chess/InitialPosition.h"
#include "chess/MoveString.h"
#include "chess/Rules.h"

#include <algorithm>
#include <stdexcept>

namespace ChessCli {
namespace {

// Tests run from the broadest reason to the narrowest, and each relies on those before it having
// failed. The last answer is reached by elimination: the figure exists, belongs to the side to
// move and can make the move, yet the move is not among the successors.
std::string WhyIllegal(const Chess::BoardState& state, const std::string& move, Chess::Vec2i from,
                       Chess::Vec2i to) {
    using namespace Chess;
    if (state.InitPossibleMoves().empty()) return "the game is over, there is no legal move";
    const Figure figure = state.At(from);
    if (figure == Figure::Empty) return "no figure on " + BoardCoords::NameOf(from);
    if (IsWhite(figure) != state.whiteTurnNext)
        return std::string("it is ") + (state.whiteTurnNext ? "White" : "Black") + "'s turn";
    if (!Rules::CanMakeMove(state, move, false))
        return "the " + FigureName(figure) + " on " + BoardCoords::NameOf(from) + " cannot move to " +
               BoardCoords::NameOf(to);
    return "it would leave the mover's king in check";
}

} // namespace

Chess::BoardStatePtr StartPosition(Invocation& invocation) {
    const auto fen = invocation.TakeOption("--fen");
    if (!fen) return Chess::InitialState();
    try {
        return Chess::Fen::Load(*fen);
    } catch (const std::invalid_argument& e) {
        throw UsageError(e.what());
    }
}

Chess::BoardStatePtr PlayMoves(Chess::BoardStatePtr start, const std::vector<std::string>& moves) {
    Chess::BoardStatePtr state = std::move(start);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const std::string& move = moves[i];
        const std::string where = " (move " + std::to_string(i + 1) + ")";
        // Parsing comes first to tell malformed text from an illegal move, and WhyIllegal needs
        // the two squares.
        const auto parsed = Chess::TryParseMove(move);
        if (!parsed)
            throw UsageError("bad move " + Chess::QuoteMove(move) + where +
                             ": expected two square names separated by one space");
        const auto& successors = state->InitPossibleMoves();
        // The text must equal a successor's lastMove exactly. From the initial position, "e2 e4"
        // then "e4 e5" fails at move 2: the figure on e4 is White's, so the reason given is that
        // it is Black's turn.
        const auto next = std::find_if(successors.begin(), successors.end(),
                                       [&](const Chess::BoardStatePtr& s) { return *s->lastMove == move; });
        if (next == successors.end())
            throw UsageError("illegal move " + Chess::QuoteMove(move) + where + ": " +
                             WhyIllegal(*state, move, parsed->first, parsed->second));
        state = *next;
    }
    return state;
}

} // namespace ChessCli
