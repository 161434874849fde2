#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Math.h"
#include "game/ui/responsive/GameUIData.h"
#include "game/ui/responsive/ISizeUI.h"

namespace Chess::UI::Responsive {

// One variant of the game panel, laid out for one screen resolution. It holds no game state of its
// own: its buttons act on the live game controller, so every variant drives the same game.
class GameUI : public Engine::Behaviour, public ISizeUI<GameUIData> {
public:
    using UIData = GameUIData;

    // Filled in by the variant's template.
    Engine::Vec2i _size{1080, 1920};
    Engine::Ref<Engine::SceneObject> _fx;
    UIData _data;

    Engine::Vec2i Size() const override { return _size; }
    Engine::SceneObject* FX() const override { return _fx.Get(); }
    UIData& Data() override { return _data; }
    bool IsShown() const;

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

    Engine::Vec2i fittedFor{0, 0};
};

} // namespace Chess::UI::Responsive
