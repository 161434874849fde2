#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Math.h"
#include "game/ui/responsive/MenuUIData.h"
#include "game/ui/responsive/PanelVariant.h"

namespace Chess::UI::Responsive {

// One variant of the menu panel, laid out for one screen resolution. Its sub-panels are opened and
// closed by its own controls; its handlers act on the live menu controllers, so every variant drives
// the same menu.
class MenuUI : public Engine::Behaviour, public PanelVariant<MenuUIData> {
public:
    using UIData = PanelVariant::UIData;
    static constexpr const char* InitialBoardCaption = "Marble Board";

    void OnActivated(const UIData* oldData) override;

    // The panel's controls.
    void DisplayLevels();
    void Reset();
    // Goes on with the game in progress, when one is kept.
    void Continue();
    void Exit();
    void SetPlayerSide(bool white);
    void PreviousBoardVisual();
    void NextBoardVisual();
    void New2Player();

    // Keeps the canvas fitted while the screen changes within this variant.
    void Update() override;

private:
    void FitToScreen();
};

} // namespace Chess::UI::Responsive
