#include "game/ChessAdapters.h"

#include "chess/Log.h"
#include "chess/Random.h"
#include "game/EngineLogSink.h"
#include "game/EngineRandomSource.h"

void InstallChessAdapters() {
    // Never destroyed: the chess core may still log or draw while other statics go at exit.
    static auto* sink = new EngineLogSink;
    static auto* source = new EngineRandomSource;
    Chess::Log::SetSink(sink);
    Chess::Random::SetSource(source);
}
