#include "game/management/GameManager.h"

#include "chess/ai/SampleMoveChoosers.h"
#include "engine/util/Log.h"

void GameManager::CheckIfBotStarts() {
    if (!bot) return;
    if (IsGameOver()) return;
    if (!IsPlayerTurn())
        MakeBotMove();
    else
        botIsThinking = false;
}

void GameManager::MakeBotMove() {
    // A turn that is still to move (a restart's or the scene's pending check arriving after a quick human
    // move) would otherwise be joined by a second one that plays for the human.
    if (IsRunning(unmovedBotTurn)) return;
    Engine::Routine move = BotMoveRoutine();
    Engine::Routine watchdog = StopBotSoonRoutine();
    botRoutine = StartRoutine(std::move(move));
    unmovedBotTurn = botRoutine;
    stopBotRoutine = StartRoutine(std::move(watchdog));
}

Engine::Routine GameManager::BotMoveRoutine() {
    botIsThinking = true;
    co_await Engine::WaitForSeconds(0.5f);
    if (IsPlayerTurn() || IsGameOver()) {
        EndBotTurn();
        co_return;
    }
    unmovedBotTurn = {};
    MakeMove(Chess::AI::SampleMoveChoosers::GetMoveByJustEvaluatingBoard(*currentBoard, IsWhitesTurn(),
                                                                         bot->Evaluator()));
    StopRoutine(stopBotRoutine);
    co_await Engine::WaitForSeconds(0.5f);
    botIsThinking = false;
    botRoutine = {};
}

// A turn that finds nothing to do ends as a turn after its move would.
void GameManager::EndBotTurn() {
    unmovedBotTurn = {};
    StopRoutine(stopBotRoutine);
    botIsThinking = false;
    botRoutine = {};
}

Engine::Routine GameManager::StopBotSoonRoutine() {
    const int seenMoveNumber = moveNumber;
    co_await Engine::WaitForSeconds(stopBotAfter);
    if (moveNumber == seenMoveNumber) {
        Engine::Log::Info("Stopping bot cause it's taking too long");
        StopRoutine(botRoutine);
    }
}
