#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/util/Math.h"

namespace Engine {

class Canvas;
class SceneObject;

// Where a widget sits inside its parent's rectangle, in canvas units with y up. The anchors are
// fractions of the parent's rectangle; the pivot is the fraction of the widget's own rectangle
// that anchoredPosition places (relative to the anchors' reference point); sizeDelta is what the
// widget adds to the distance between its anchors. Offsets are the same layout told by corners.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    // The whole layout in one call. sizeDelta is the widget's size where the anchors meet, and what
    // it adds to the span between them where they do not ({0, 0} fills the anchors).
    RectTransform& Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta,
                       Vec2 anchoredPosition = Vec2(0.0f));

    // Corners relative to the anchors: bottom-left to anchorMin, top-right to anchorMax.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1.0f) - pivot); }
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    // Anchors to the parent's corners with the given insets: fills the parent when they are zero.
    void Stretch(Vec2 insetMin = Vec2(0.0f), Vec2 insetMax = Vec2(0.0f));

    // This widget's rectangle inside a given parent rectangle.
    Rect RectIn(const Rect& parent) const;
    // This widget's rectangle in its root canvas's units.
    Rect CanvasRect() const;

    // The rectangle of any object under a canvas: an object without a RectTransform fills its
    // parent. Objects under no canvas get an empty rectangle at the origin.
    static Rect CanvasRectOf(const SceneObject& object);
    // The outermost canvas above (or on) the object; nested canvases are parts of their root.
    static Canvas* RootCanvasOf(const SceneObject& object);

    void RecordShown(ShownRecord& record) const override;
};

} // namespace Engine
