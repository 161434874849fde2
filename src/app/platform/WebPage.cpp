#include "app/platform/WebPage.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

extern "C" void chess3d_tell_page_shown(); // in web/library.js

namespace Frontend::WebPage {

namespace {

Engine::Runtime* runtime = nullptr;
int frames = 0;
std::string answer; // what the last query returned; JavaScript copies it before the next call

const char* Answer(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

} // namespace

void Attach(Engine::Runtime& r) {
    runtime = &r;
}

void FrameShown() {
    if (++frames == 1) chess3d_tell_page_shown();
}

} // namespace Frontend::WebPage

using Frontend::WebPage::Answer;
using Frontend::WebPage::frames;
using Frontend::WebPage::runtime;

extern "C" {

EMSCRIPTEN_KEEPALIVE int chess3d_frames() {
    return frames;
}

// The text of the first object named `name` that has a Text; null when there is none.
EMSCRIPTEN_KEEPALIVE const char* chess3d_text_of(const char* name) {
    if (!runtime) return nullptr;
    const Engine::SceneObject* object = runtime->GetScene().Find(name);
    const Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
    return text ? Answer(text->text) : nullptr;
}

// Where the main camera shows the object named `name`: "x y" in screen pixels, origin bottom-left
// (the engine's); empty when there is no such object or no camera.
EMSCRIPTEN_KEEPALIVE const char* chess3d_screen_point_of(const char* name) {
    if (!runtime) return Answer("");
    const Engine::SceneObject* object = runtime->GetScene().Find(name);
    const Engine::Camera* camera = Engine::Camera::Main(runtime->GetScene());
    if (!object || !camera) return Answer("");
    const Engine::Vec3 p = camera->WorldToScreenPoint(object->Position());
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f %.2f", double(p.x), double(p.y));
    return Answer(buffer);
}

// The screen size the game works with, "width height" in pixels.
EMSCRIPTEN_KEEPALIVE const char* chess3d_screen_size() {
    if (!runtime) return Answer("");
    const auto size = runtime->ScreenSize();
    return Answer(std::to_string(size.x) + " " + std::to_string(size.y));
}

// The store's string under `key` (null when absent), and a write that the store commits as it
// commits the game's own (within a second of the last write), after which the page copies it on.
EMSCRIPTEN_KEEPALIVE const char* chess3d_store_get(const char* key) {
    if (!runtime || !runtime->GetStore().HasKey(key)) return nullptr;
    return Answer(runtime->GetStore().GetString(key));
}

EMSCRIPTEN_KEEPALIVE int chess3d_store_set(const char* key, const char* value) {
    if (!runtime) return 0;
    runtime->GetStore().SetString(key, value);
    return 1;
}

} // extern "C"
