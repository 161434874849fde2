/*
 * Desktop side of the platform layer: an OpenGL 3.3 core context, a FrameLoop run directly by the
 * caller, and a store path known at once.
 */
#include "app/Platform.h"

#include "app/FrameLoop.h"
#include "app/StoreFile.h"

#include <SDL.h>

namespace Frontend::Platform {

const GlContextKind& GlContext() {
    static const GlContextKind kind{3, 3, SDL_GL_CONTEXT_PROFILE_CORE, "an OpenGL 3.3 core context",
                                    "#version 330 core\n"};
    return kind;
}

void RunLoop(std::shared_ptr<App> app) {
    SdlWaiter waiter;
    FrameLoop(*app, waiter).Run();
}

void OpenStorage(std::function<void(const std::filesystem::path&)> ready) {
    // Called before OpenStorage returns, so the caller can read its result right afterwards.
    ready(StoreFile());
}

void Attach(Engine::Runtime&) {}

} // namespace Frontend::Platform
