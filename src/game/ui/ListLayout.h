#pragma once

#include "engine/ui/Selectable.h"
#include "engine/util/Math.h"

namespace Chess::UI {

// Lays out its children in rows of `columns` cells, top down, filling its own rectangle's width; the
// engine's widgets have no layout of their own. A scrolling list is dragged up and down, and a row
// that does not lie wholly inside the rectangle is hidden, so that nothing spills over the controls
// around it.
class ListLayout : public Engine::Selectable {
public:
    int columns = 1;
    float cellHeight = 200.0f;
    float spacing = 24.0f;
    bool scrolls = false;

    float Scroll() const { return scroll; }
    void SetScroll(float value);
    float MaxScroll() const;

    void Update() override;
    void OnPointerDown(Engine::Vec2 canvasPoint) override;
    void OnDrag(Engine::Vec2 canvasPoint) override;

    // Places the children now (Update does it every frame).
    void Arrange();

private:
    float scroll = 0.0f;
    float dragFrom = 0.0f;
    float scrollAtPress = 0.0f;
};

} // namespace Chess::UI
