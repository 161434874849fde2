/*
 * Reads the stored board style anew on each update and activates its backdrop, so a changed
 * setting shows without any notification.
 */
#include "game/ui/boardBack.h"

#include "engine/store/Store.h"

void boardBack::Update() {
    debugd = Engine::Store::Current().GetString("board", "");
    Engine::SceneObject* shown = obj1.Get();
    if (debugd == "Normal")
        shown = obj2.Get();
    else if (debugd == "Tiled")
        shown = ob3.Get();
    else if (debugd == "Wood")
        shown = obj4.Get();
    if (shown && !shown->IsActiveSelf()) shown->SetActive(true);
}
