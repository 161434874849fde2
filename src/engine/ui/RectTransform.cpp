/*
 * Turns anchors, pivot, position and size into rectangles. RectIn places one widget inside a given
 * parent; CanvasRectOf finds the outermost canvas and applies RectIn level by level from there
 * down to the object. Nothing is cached, so each query climbs the parents again and sees the
 * current fields.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ShownRecord.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void RectTransform::RecordShown(ShownRecord& record) const {
    record.Add(anchorMin);
    record.Add(anchorMax);
    record.Add(pivot);
    record.Add(anchoredPosition);
    record.Add(sizeDelta);
}

RectTransform& RectTransform::Set(Vec2 newAnchorMin, Vec2 newAnchorMax, Vec2 newPivot, Vec2 newSizeDelta,
                                  Vec2 newAnchoredPosition) {
    anchorMin = newAnchorMin;
    anchorMax = newAnchorMax;
    pivot = newPivot;
    sizeDelta = newSizeDelta;
    anchoredPosition = newAnchoredPosition;
    return *this;
}

void RectTransform::SetOffsetMin(Vec2 value) {
    const Vec2 change = value - OffsetMin();
    sizeDelta -= change;
    // Keeps the opposite corner still: with pivot 0.5, raising the left offset by 10 takes 10 off
    // the width and moves the position by 5, so OffsetMax stays the same.
    anchoredPosition += change * (Vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(Vec2 value) {
    const Vec2 change = value - OffsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

void RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    SetOffsetMin(insetMin);
    // Insets point inward but offsets grow up and right, so a top-right inset of 10 is an offset
    // of -10.
    SetOffsetMax(-insetMax);
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vec2 parentMin = parent.Min(), parentSize = parent.Size();
    const Vec2 cornerMin = parentMin + anchorMin * parentSize;
    const Vec2 cornerMax = parentMin + anchorMax * parentSize;
    const Vec2 size = (cornerMax - cornerMin) + sizeDelta;
    const Vec2 reference = cornerMin + (cornerMax - cornerMin) * pivot;
    // Along x, in a parent from 0 to 200 with both anchors and the pivot at 1, sizeDelta 50 and
    // position -10: the reference is 200 and min is 200 - 10 - 50 = 140, so the widget spans 140
    // to 190.
    const Vec2 min = reference + anchoredPosition - size * pivot;
    return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::CanvasRect() const {
    return CanvasRectOf(Object());
}

Canvas* RectTransform::RootCanvasOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>()) root = canvas;
    return root;
}

namespace {

// The layout from the root canvas down to the object, applied on the way back from the recursion.
Rect LayoutBelow(const SceneObject& object, const SceneObject& rootObject, const Rect& rootRect) {
    // Stops before the root's own RectTransform is applied, because the canvas itself supplies
    // that rectangle.
    if (&object == &rootObject || !object.Parent()) return rootRect;
    const Rect parentRect = LayoutBelow(*object.Parent(), rootObject, rootRect);
    const auto* own = object.GetComponent<RectTransform>();
    return own ? own->RectIn(parentRect) : parentRect;
}

} // namespace

Rect RectTransform::CanvasRectOf(const SceneObject& object) {
    const Canvas* root = RootCanvasOf(object);
    if (!root) return {};
    return LayoutBelow(object, root->Object(), root->CanvasRect());
}

} // namespace Engine
