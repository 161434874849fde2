/*
 * Starts the clip on the animators and hides close_Obj after the delay in time, whatever the
 * clip's length.
 */
#include "game/ui/m_AnimController.h"

void m_AnimController::DoFunction() {
    if (!parentObject || !parentObject->IsActiveSelf()) return;
    Invoke("doF", time, [this] { doF(); });
    for (const auto& animator : anim)
        if (animator) animator->Play(clip_name);
}

void m_AnimController::doF() {
    if (close_Obj) close_Obj->SetActive(false);
}
