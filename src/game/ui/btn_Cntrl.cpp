/*
 * Shows one of two objects while hiding the other, and brings up a loading overlay.
 */
#include "game/ui/btn_Cntrl.h"

#include "engine/util/Log.h"

Engine::Ref<btn_Cntrl> btn_Cntrl::instance;

void btn_Cntrl::Awake() {
    // A later object does not replace an instance that is still set.
    if (!instance) instance = this;
}

void btn_Cntrl::loadScreen() {
    if (loadingScreen) loadingScreen->SetActive(true);
    Engine::Log::Info("safdfgmb,");
}

void btn_Cntrl::btn_1Fun() {
    if (btn_1) btn_1->SetActive(false);
    if (btn_2) btn_2->SetActive(true);
}

void btn_Cntrl::btn_2Fun() {
    if (btn_2) btn_2->SetActive(false);
    if (btn_1) btn_1->SetActive(true);
}
