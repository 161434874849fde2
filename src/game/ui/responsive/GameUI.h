#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Math.h"
#include "game/ui/responsive/GameUIData.h"
#include "game/ui/responsive/PanelVariant.h"

namespace Chess::UI::Responsive {

// One variant of the game panel, laid out for one screen resolution. It holds no game state of its
// own: its buttons act on the live game controller, so every variant drives the same game.
class GameUI : public Engine::Behaviour, public PanelVariant<GameUIData> {
public:
    using UIData = PanelVariant::UIData;

    void OnActivated(const UIData* oldData) override;

    // The panel's controls.
    void ToggleAudio();
    void ToggleDimensions();
    void NextLevel(bool asWhite);
    void Undo();
    void Restart();
    void Menu();
    void Exit();
    void OpenSaveDialog();

    // Keeps the canvas and the cameras fitted while the screen changes within this variant.
    void Update() override;

    // How the variant's canvas and camera settings fit a screen of another shape than its own: a
    // screen narrower than the variant keeps its width in view, a wider one its height, so that the
    // board and the bands around it always fit.
    float MatchWidthOrHeightFor(Engine::Vec2i screen) const;
    float WideningFor(Engine::Vec2i screen) const;

private:
    void FitToScreen();
};

} // namespace Chess::UI::Responsive
