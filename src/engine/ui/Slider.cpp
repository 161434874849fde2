/*
 * Keeps a slider's value, visuals and listeners in step. Presses and drags become a fraction of
 * the rectangle's width, then a value, and meet values set by code in Apply.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Slider::Clamped(float v) const {
    // A reversed range still bounds the value.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Apply(float v, bool notify) {
    // NaN would survive the clamp and compare as changed each time, so it is dropped before it
    // reaches the value or the anchors.
    if (std::isnan(v)) return;
    const float next = Clamped(v);
    const bool changed = next != value;
    value = next;
    const float t = NormalizedValue();
    // The visuals move even when the value is unchanged, so setting the same value again after a
    // range change refreshes them.
    if (RectTransform* fill = fillRect.Get()) fill->anchorMax.x = t;
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = t;
    if (changed && notify) onValueChanged.Raise(value);
}

void Slider::SetValue(float v) {
    Apply(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Apply(v, false);
}

float Slider::NormalizedValue() const {
    const float range = maxValue - minValue;
    if (std::abs(range) < 1e-12f) return 0.0f;
    return std::clamp((value - minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    // A reversed range works too: from 10 to 0, a fraction of 0.25 gives 10 - 2.5 = 7.5.
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetFromPoint(Vec2 canvasPoint) {
    if (!IsInteractable()) return;
    const Rect r = CanvasRect();
    if (r.width <= 0) return;
    SetNormalizedValue((canvasPoint.x - r.x) / r.width);
}

void Slider::OnPointerDown(Vec2 canvasPoint) {
    SetFromPoint(canvasPoint);
}

void Slider::OnDrag(Vec2 canvasPoint) {
    SetFromPoint(canvasPoint);
}

} // namespace Engine
