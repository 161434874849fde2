#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

// A value between minValue and maxValue, set by code or by pressing and dragging along the
// slider's rectangle from left (minValue) to right (maxValue). Change the range before the value:
// the value is clamped when it is set.
class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Optional visuals kept in step: the fill's right anchor and the handle's anchors follow the
    // value's fraction of the range.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged; // only when the value really changes

    float Value() const { return value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 through the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(Vec2 canvasPoint) override;
    void OnDrag(Vec2 canvasPoint) override;

private:
    float Clamped(float v) const;
    void Apply(float v, bool notify);
    void SetFromPoint(Vec2 canvasPoint);

    float value = 0.0f;
};

} // namespace Engine
