/*
 * Matches the two label sets to the side on display at each update, switching only a set that is
 * wrong.
 */
#include "game/visual/BoardLabels.h"

#include "game/management/GameManager.h"

void BoardLabels::Update() {
    const bool white = GameManager::IsDisplayingWhiteSide();
    if (whiteSide && whiteSide->IsActiveSelf() != white) whiteSide->SetActive(white);
    if (blackSide && blackSide->IsActiveSelf() == white) blackSide->SetActive(!white);
}
