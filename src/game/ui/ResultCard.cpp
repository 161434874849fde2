/*
 * Compares the text colour's contrast with two card colours and paints the card in the better one,
 * again on each update.
 */
#include "game/ui/ResultCard.h"

#include <algorithm>
#include <cmath>

namespace Chess::UI {

namespace {

float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Engine::Rgba c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

} // namespace

float ResultCard::Contrast(Engine::Rgba a, Engine::Rgba b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

void ResultCard::OnEnable() {
    Apply();
}

void ResultCard::Update() {
    Apply();
}

void ResultCard::Apply() {
    Engine::Image* image = card.Get();
    const Engine::Text* text = result.Get();
    if (!image || !text) return;
    // A tie goes dark. White text scores about 19 on the default dark card and 1.25 on the light
    // one.
    image->color = Contrast(text->color, darkCard) >= Contrast(text->color, lightCard) ? darkCard : lightCard;
}

} // namespace Chess::UI
