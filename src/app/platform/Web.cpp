#include "app/Platform.h"

#include "app/platform/WebPage.h"
#include "engine/core/Runtime.h"
#include "engine/store/Store.h"
#include "engine/util/Log.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <utility>

namespace Frontend::Platform {

namespace {

std::function<bool(float)> loopFrame;
double lastFrameAt = 0;
std::function<void(const std::filesystem::path&)> storageReady;
Engine::Runtime* attached = nullptr;
std::uint64_t commitsSynced = 0;

// IndexedDB keeps what the folder held at the last sync: the store's file is written in memory and
// copied on after each commit. Syncs queue behind one another, so the last one holds the last commit.
EM_JS(void, SyncStorageToPage, (), {
    const s = Module.chess3dStorage;
    s.requested++;
    if (s.running) return;
    const run = () => {
        s.running = true;
        const upTo = s.requested;
        FS.syncfs(false, (err) => {
            s.running = false;
            if (err) {
                s.error = String(err);
                console.error("chess3d: saving to IndexedDB failed: " + err);
            } else {
                s.synced = upTo;
            }
            if (s.requested > upTo) run();
        });
    };
    run();
});

EM_JS(void, MountStorage, (const char* folder), {
    const dir = UTF8ToString(folder);
    Module.chess3dStorage = {requested : 0, synced : 0, running : false, error : null};
    FS.mkdirTree(dir);
    try {
        FS.mount(IDBFS, {}, dir);
    } catch (e) {
        console.error("chess3d: no IndexedDB here, progress lasts only until the page closes: " + e);
        Module._chess3d_storage_ready();
        return;
    }
    FS.syncfs(true, (err) => {
        if (err) console.error("chess3d: reading saved data from IndexedDB failed: " + err);
        Module._chess3d_storage_ready();
    });
    // A hidden page may never come back (the tab is closed, the phone ends it): commit and copy now.
    const hidden = () => Module._chess3d_page_hidden();
    document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "hidden") hidden();
    });
    window.addEventListener("pagehide", hidden);
});

void SyncIfCommitted() {
    if (!attached) return;
    const std::uint64_t commits = attached->GetStore().CommitCount();
    if (commits == commitsSynced) return;
    commitsSynced = commits;
    SyncStorageToPage();
}

void LoopStep(void*) {
    const double now = emscripten_get_now();
    const float dt = lastFrameAt == 0 ? 0.0f : float((now - lastFrameAt) / 1000.0);
    lastFrameAt = now;
    const bool goOn = loopFrame(dt);
    SyncIfCommitted();
    WebPage::FrameShown();
    if (!goOn) emscripten_cancel_main_loop();
}

} // namespace

void RequestGlContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
}

const char* GlContextName() {
    return "a WebGL2 (OpenGL ES 3.0) context";
}

const char* ShaderPreamble() {
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

void RunLoop(std::function<bool(float)> frame, bool) {
    // The browser paces frames with requestAnimationFrame; the loop must return to it each time.
    loopFrame = std::move(frame);
    emscripten_set_main_loop_arg(LoopStep, nullptr, 0, 0);
}

void OpenStorage(std::function<void(const std::filesystem::path&)> ready) {
    storageReady = std::move(ready);
    MountStorage("/persistent");
}

void Attach(Engine::Runtime& runtime) {
    attached = &runtime;
    commitsSynced = runtime.GetStore().CommitCount();
    WebPage::Attach(runtime);
}

} // namespace Frontend::Platform

extern "C" {

EMSCRIPTEN_KEEPALIVE void chess3d_storage_ready() {
    using namespace Frontend::Platform;
    if (!storageReady) return;
    auto ready = std::exchange(storageReady, {});
    ready("/persistent/chess3d/store.sqlite");
}

EMSCRIPTEN_KEEPALIVE void chess3d_page_hidden() {
    using namespace Frontend::Platform;
    if (!attached) return;
    attached->GetStore().Save();
    SyncIfCommitted();
}

} // extern "C"
