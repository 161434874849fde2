#include "app/Platform.h"

#include "app/StoreFile.h"

#include <SDL.h>

#include <chrono>

namespace Frontend::Platform {

const GlContextKind& GlContext() {
    static const GlContextKind kind{3, 3, SDL_GL_CONTEXT_PROFILE_CORE, "an OpenGL 3.3 core context",
                                    "#version 330 core\n"};
    return kind;
}

void RunLoop(std::function<bool(float)> frame, bool displayPaced) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (true) {
        const auto now = Clock::now();
        const float dt = float(std::chrono::duration<double>(now - last).count());
        last = now;
        if (!frame(dt)) return;
        // Without vsync a fast machine would spin; about 60 frames a second is plenty for chess.
        if (!displayPaced) {
            const double spent = std::chrono::duration<double, std::milli>(Clock::now() - now).count();
            if (spent < 16.0) SDL_Delay(Uint32(16.0 - spent));
        }
    }
}

void OpenStorage(std::function<void(const std::filesystem::path&)> ready) {
    ready(StoreFile());
}

void Attach(Engine::Runtime&) {}

} // namespace Frontend::Platform
