/*
 * Reads the stored level before overwriting it, so the member keeps the earlier value, or the
 * default 0.
 */
#include "game/scene/test.h"

#include "engine/store/Store.h"

void test::Start() {
    Engine::Store& store = Engine::Store::Current();
    level = store.GetInt("Level", 0);
    store.SetInt("Level", UnlockedLevel);
}
