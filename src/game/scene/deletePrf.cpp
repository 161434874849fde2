/*
 * Removes the "board" key from the current store at Start.
 */
#include "game/scene/deletePrf.h"

#include "engine/store/Store.h"

void deletePrf::Start() {
    Engine::Store::Current().DeleteKey("board");
}
