#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace Engine {
class Runtime;
}

namespace Frontend {
class App;
}

// What differs between the desktop window and the browser page, kept to these few seams. Each
// platform has its own file in platform/; the build picks one.
namespace Frontend::Platform {

// The GL context the window asks SDL for (3.3 core on the desktop, ES 3.0 = WebGL2 in the
// browser), its name for error messages, and the lines every shader starts with to match it.
struct GlContextKind {
    int major = 3, minor = 3;
    int profile = 0; // an SDL_GLprofile
    const char* name = "";
    const char* shaderPreamble = "";
};
const GlContextKind& GlContext();

// Runs the game's loop until it asks to quit, drawing only frames that show a change. The desktop
// loops here (FrameLoop: it sleeps until an event or the engine's next due time); the browser steps
// once per animation frame and this returns at once, so the loop keeps the app alive.
void RunLoop(std::shared_ptr<App> app);

// Readies the place the store lives and then calls ready with its file. The desktop's is there at
// once; the browser's is copied back from IndexedDB first, and ready runs when that completes.
void OpenStorage(std::function<void(const std::filesystem::path&)> ready);

// Hands the platform the running game: in the browser its store's commits are copied on to
// IndexedDB, its pending writes are committed when the page is hidden, and the page can ask it
// what it shows. Nothing on the desktop.
void Attach(Engine::Runtime& runtime);

} // namespace Frontend::Platform
