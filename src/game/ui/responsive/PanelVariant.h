#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Math.h"
#include "game/ui/responsive/CanvasFit.h"
#include "game/ui/responsive/ISizeUI.h"

namespace Chess::UI::Responsive {

// What every panel variant holds, whatever its widgets: the resolution it is laid out for, its panel
// object and its widget record T, filled in by the variant's template; and its canvas fitted to the
// screen it is shown on.
template <typename T>
class PanelVariant : public ISizeUI<T> {
public:
    using UIData = T;

    Engine::Vec2i _size{1080, 1920};
    Engine::Ref<Engine::SceneObject> _fx;
    UIData _data;

    Engine::Vec2i Size() const override { return _size; }
    Engine::SceneObject* FX() const override { return _fx.Get(); }
    UIData& Data() override { return _data; }
    bool IsShown() const {
        const Engine::SceneObject* fx = FX();
        return fx && fx->IsActiveInHierarchy();
    }

protected:
    // Fits the canvas to the screen and remembers it, so that a later screen change fits it again.
    void FitCanvasTo(Engine::Vec2i screen) {
        fittedFor = screen;
        if (Engine::SceneObject* fx = FX())
            if (auto* canvas = fx->GetComponent<Engine::Canvas>())
                canvas->matchWidthOrHeight = MatchWidthOrHeight(_size, screen);
    }
    bool FittedFor(Engine::Vec2i screen) const { return fittedFor == screen; }

private:
    Engine::Vec2i fittedFor{0, 0};
};

} // namespace Chess::UI::Responsive
