#pragma once

#include "app/FrameDraw.h"
#include "engine/ads/AdScreen.h"
#include "engine/input/InputState.h"
#include "engine/ui/Rect.h"

namespace Frontend {

// The advert layer on the window: the advert full screen over the game, its picture and caption, and
// a close control. While it is up it takes every press, so nothing reaches the game behind it.
class AdOverlay {
public:
    // Where things go on a window of that size, in pixels from the bottom left.
    struct Layout {
        Engine::Rect image;
        Engine::Rect caption;
        Engine::Rect label; // "Advert"
        Engine::Rect close;
        float captionSize = 26;
        float labelSize = 18;
    };
    static Layout LayoutFor(const Engine::Ads::FullScreenContent& content, int width, int height);

    // Takes an advert waiting for the layer onto the screen and reports it opened; true if it did.
    static bool Open(Engine::Ads::AdScreen& screen);
    // A press of this frame on the close control closes the advert (reported closed).
    static void Press(const Engine::InputState& input, Engine::Ads::AdScreen& screen, int width, int height);
    // The advert on screen as the topmost canvas; nothing when none is showing.
    static void Collect(const Engine::Ads::AdScreen& screen, FrameDraw& out, int width, int height);
};

} // namespace Frontend
