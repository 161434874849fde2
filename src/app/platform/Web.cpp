/*
 * Runs the game in a browser page, where storage and frames both arrive as callbacks. OpenStorage
 * keeps the start function and asks for the mount; chess3d_storage_ready runs it with the store's
 * path, and RunLoop hands LoopStep to the browser. The variables below carry the app, the runtime
 * and the synced commit count between these calls.
 */
#include "app/Platform.h"

#include "app/App.h"
#include "app/platform/WebPage.h"
#include "engine/core/Runtime.h"
#include "engine/store/Store.h"
#include "engine/util/Log.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <utility>

// In web/library.js.
extern "C" void chess3d_mount_storage(const char* folder);
extern "C" void chess3d_sync_storage();

namespace Frontend::Platform {

namespace {

// Keeps the app alive after RunLoop has returned, since its frames come later.
std::shared_ptr<App> loopApp;
double lastFrameAt = 0;
std::function<void(const std::filesystem::path&)> storageReady;
Engine::Runtime* attached = nullptr;
std::uint64_t commitsSynced = 0;

// Comparing counts spares a sync when nothing was committed, and merges several: going from 5 to 8
// syncs once.
void SyncIfCommitted() {
    if (!attached) return;
    const std::uint64_t commits = attached->GetStore().CommitCount();
    if (commits == commitsSynced) return;
    commitsSynced = commits;
    chess3d_sync_storage();
}

void LoopStep(void*) {
    const double now = emscripten_get_now();
    // The first step has no earlier time and passes 0; later ones turn milliseconds into seconds,
    // 16 into 0.016.
    const float dt = lastFrameAt == 0 ? 0.0f : float((now - lastFrameAt) / 1000.0);
    lastFrameAt = now;
    // A canvas left undrawn in an animation frame keeps showing its last picture.
    const bool drew = loopApp->FrameOnDemand(dt);
    if (drew) loopApp->Present();
    SyncIfCommitted();
    WebPage::FrameDone(drew);
    if (loopApp->QuitRequested()) emscripten_cancel_main_loop();
}

} // namespace

const GlContextKind& GlContext() {
    static const GlContextKind kind{3, 0, SDL_GL_CONTEXT_PROFILE_ES, "a WebGL2 (OpenGL ES 3.0) context",
                                    "#version 300 es\nprecision highp float;\nprecision highp int;\n"};
    return kind;
}

void RunLoop(std::shared_ptr<App> app) {
    // The browser paces frames with requestAnimationFrame; the loop must return to it each time.
    loopApp = std::move(app);
    emscripten_set_main_loop_arg(LoopStep, nullptr, 0, 0);
}

void OpenStorage(std::function<void(const std::filesystem::path&)> ready) {
    storageReady = std::move(ready);
    chess3d_mount_storage("/persistent");
}

void Attach(Engine::Runtime& runtime) {
    attached = &runtime;
    // Counting starts from the commits already made, so just later ones cause a sync.
    commitsSynced = runtime.GetStore().CommitCount();
    WebPage::Attach(runtime);
}

} // namespace Frontend::Platform

extern "C" {

EMSCRIPTEN_KEEPALIVE void chess3d_storage_ready() {
    using namespace Frontend::Platform;
    if (!storageReady) return;
    // Emptied before the call, so a second signal finds nothing and cannot start the game twice.
    auto ready = std::exchange(storageReady, {});
    ready("/persistent/chess3d/store.sqlite");
}

EMSCRIPTEN_KEEPALIVE void chess3d_page_hidden() {
    using namespace Frontend::Platform;
    if (!attached) return;
    // A hidden page gets no animation frames, so LoopStep cannot be relied on to sync. Saving
    // comes first, so that a commit it makes is counted.
    attached->GetStore().Save();
    SyncIfCommitted();
}

} // extern "C"
