#pragma once

#include "app/FrameDraw.h"
#include "app/InputFrame.h"

namespace Frontend {

class AudioDevice;

// What the window shows and hears: normally the engine's scene (EngineSource). The App only talks to
// this, so the loop, the renderer and the capture can be tested on a hand-made frame too.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    virtual void Step(const InputFrame& input, float deltaSeconds) = 0;
    // width and height: the drawable in pixels.
    virtual void Collect(FrameDraw& out, int width, int height) = 0;
    virtual void Mix(AudioDevice& audio) = 0;
    virtual bool QuitRequested() const = 0;
};

} // namespace Frontend
