/*
 * Places the children on a grid every frame and keeps the scroll between zero and the height that
 * does not fit. A press records the pointer and the scroll, OnDrag works out the new scroll from
 * that pair, and the next Arrange moves the rows.
 */
#include "game/ui/ListLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Chess::UI {

float ListLayout::MaxScroll() const {
    const int count = Object().ChildCount();
    // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows, and with the default sizes a
    // content height of 3 * 200 + 2 * 24 = 648.
    const int rows = (count + std::max(columns, 1) - 1) / std::max(columns, 1);
    const float content = rows > 0 ? float(rows) * cellHeight + float(rows - 1) * spacing : 0.0f;
    const float height = Engine::RectTransform::CanvasRectOf(Object()).height;
    return std::max(0.0f, content - height);
}

void ListLayout::SetScroll(float value) {
    scroll = std::clamp(value, 0.0f, MaxScroll());
}

void ListLayout::Update() {
    Arrange();
}

void ListLayout::Arrange() {
    const Engine::Rect area = Engine::RectTransform::CanvasRectOf(Object());
    const int perRow = std::max(columns, 1);
    const float cellWidth = (area.width - float(perRow - 1) * spacing) / float(perRow);
    // Clamped again here because children or the area may have changed since the scroll was set.
    if (scrolls) scroll = std::clamp(scroll, 0.0f, MaxScroll());
    const std::vector<Engine::SceneObject*> children = Object().Children();
    for (int i = 0; i < int(children.size()); ++i) {
        Engine::SceneObject& child = *children[std::size_t(i)];
        // The index still counts this child, so the others keep their cells until it is gone.
        if (child.IsMarkedForDestroy()) continue;
        auto* rect = child.GetComponent<Engine::RectTransform>();
        if (!rect) rect = &child.AddComponent<Engine::RectTransform>();
        const int column = i % perRow, row = i / perRow;
        const float top = float(row) * (cellHeight + spacing) - scroll;
        rect->Set({0, 1}, {0, 1}, {0, 1}, {cellWidth, cellHeight},
                  {float(column) * (cellWidth + spacing), -top});
        if (scrolls) {
            // The half unit of slack keeps rounding from hiding a row that just fits.
            const bool inside = top >= -0.5f && top + cellHeight <= area.height + 0.5f;
            if (child.IsActiveSelf() != inside) child.SetActive(inside);
        }
    }
}

void ListLayout::OnPointerDown(Engine::Vec2 canvasPoint) {
    dragFrom = canvasPoint.y;
    scrollAtPress = scroll;
}

void ListLayout::OnDrag(Engine::Vec2 canvasPoint) {
    // Dragging up moves the list up: later rows come into view.
    if (scrolls) SetScroll(scrollAtPress + (canvasPoint.y - dragFrom));
}

} // namespace Chess::UI
