// Every position the FEN reader accepts, through the fast board against the reference road: the
// same successor list in the same order, the same perft 2, and a level-4 bot move whose candidates
// score the same on the fast search and the reference search.
#include "FuzzCheck.h"

#include "chess/FastBoardBridge.h"
#include "chess/Fen.h"
#include "chess/FenError.h"
#include "chess/Random.h"
#include "chess/ReferencePerft.h"
#include "chess/ai/BotSelector.h"
#include "chess/ai/ReferenceSearch.h"
#include "chess/ai/SampleMoveChoosers.h"
#include "chess/search/Perft.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Chess;
    Chess::BoardStatePtr state;
    try {
        state = Fen::Load(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const FenError&) {
        return 0;
    }
    const std::string fen = Fen::Write(*state);

    const BoardStateList fast = state->ComputePossibleMoves();
    const BoardStateList reference = state->ComputePossibleMovesByScan();
    FuzzRequire(fast.size() == reference.size(), "the two roads list different numbers of moves: " + fen);
    for (std::size_t i = 0; i < fast.size(); ++i) {
        FuzzRequire(*fast[i]->lastMove == *reference[i]->lastMove,
                    "the lists differ at " + *fast[i]->lastMove + ": " + fen);
        FuzzRequire(fast[i]->GetTiles() == reference[i]->GetTiles(),
                    "the boards after " + *fast[i]->lastMove + " differ: " + fen);
    }

    if (const auto plain = ToPlainPosition(*state))
        if (const auto count = Search::Perft::Count(*plain, 2))
            FuzzRequire(*count == ReferencePerft(*state, 2), "perft 2 differs: " + fen);

    // Level 4 looks one ply below each candidate: cheap enough to compare every candidate.
    Random::Seed(1);
    const auto bot = AI::BotSelector::Select(4);
    const AI::BoardEvaluator evaluator = bot->Evaluator();
    const BoardStatePtr chosen =
        AI::SampleMoveChoosers::GetMoveByJustEvaluatingBoard(*state, state->whiteTurnNext, evaluator);
    const BoardStateList& listed = state->InitPossibleMoves();
    FuzzRequire((chosen == nullptr) == listed.empty(), "the bot's answer does not match the list: " + fen);
    if (chosen)
        FuzzRequire(std::find(listed.begin(), listed.end(), chosen) != listed.end(),
                    "the bot played a move not in the list: " + fen);
    for (const BoardStatePtr& c : listed)
        FuzzRequire(evaluator(*c) == AI::ReferenceSearch::EvaluateForState(*c, 1, AI::ReferenceSearch::Lowest,
                                                                           AI::ReferenceSearch::Highest),
                    "the fast and reference scores of " + *c->lastMove + " differ: " + fen);
    return 0;
}
