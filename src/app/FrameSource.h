#pragma once

#include "app/FrameDraw.h"
#include "engine/input/InputState.h"

namespace Frontend {

class AudioDevice;

// What the window shows and hears: normally the engine's scene (EngineSource). The App only talks to
// this, so the loop, the renderer and the capture can be tested on a hand-made frame too.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    // Where SDL events go between frames.
    virtual Engine::InputState& Input() = 0;
    // The drawable in pixels; called before every Step.
    virtual void SetScreenSize(int width, int height) = 0;
    virtual void Step(float deltaSeconds) = 0;
    virtual void Collect(FrameDraw& out, int width, int height) = 0;
    virtual void Mix(AudioDevice& audio) = 0;
    virtual bool QuitRequested() const = 0;
    // Whether the last Step changed what shows; a source that cannot tell says it did.
    virtual bool ShownChanged() const { return true; }
    // Real seconds the loop may sleep before the next Step is needed (0: at the next frame); see
    // Engine::Runtime::SecondsUntilNextFrame.
    virtual double SecondsUntilNextFrame() const { return 0; }
};

} // namespace Frontend
