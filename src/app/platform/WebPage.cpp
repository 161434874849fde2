#include "app/platform/WebPage.h"

#include "app/AdOverlay.h"
#include "engine/ads/AdScreen.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

#include <emscripten.h>

#include <cstdio>
#include <string>
#include <string_view>

extern "C" void chess3d_tell_page_shown(); // in web/library.js

namespace Frontend::WebPage {

namespace {

Engine::Runtime* runtime = nullptr;
int frames = 0;
int framesDrawn = 0;
std::string answer; // what the last query returned; JavaScript copies it before the next call

const char* Answer(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

// The object a page names: "Name" or a path "Name/Child/...". A scene may hold several objects of
// one name (a panel per screen size), so one that is showing wins over a hidden one.
const Engine::SceneObject* Named(std::string_view path) {
    if (!runtime) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const Engine::SceneObject* hidden = nullptr;
    for (const Engine::SceneObject* object : runtime->GetScene().Objects(true)) {
        if (object->Name() != head) continue;
        const Engine::SceneObject* found =
            slash == std::string_view::npos ? object : object->FindChild(path.substr(slash + 1));
        if (!found) continue;
        if (found->IsActiveInHierarchy()) return found;
        if (!hidden) hidden = found;
    }
    return hidden;
}

const char* Point(float x, float y) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f %.2f", double(x), double(y));
    return Answer(buffer);
}

} // namespace

void Attach(Engine::Runtime& r) {
    runtime = &r;
}

void FrameDone(bool drew) {
    ++frames;
    if (drew && ++framesDrawn == 1) chess3d_tell_page_shown();
}

} // namespace Frontend::WebPage

using Frontend::WebPage::Answer;
using Frontend::WebPage::frames;
using Frontend::WebPage::framesDrawn;
using Frontend::WebPage::Named;
using Frontend::WebPage::Point;
using Frontend::WebPage::runtime;

extern "C" {

EMSCRIPTEN_KEEPALIVE int chess3d_frames() {
    return frames;
}

EMSCRIPTEN_KEEPALIVE int chess3d_frames_drawn() {
    return framesDrawn;
}

// The text of the first object named `name` that has a Text; null when there is none.
EMSCRIPTEN_KEEPALIVE const char* chess3d_text_of(const char* name) {
    const Engine::SceneObject* object = Named(name);
    const Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
    return text ? Answer(text->text) : nullptr;
}

// 1 when the object named `name` is active in the scene (shown, for what has a look), else 0.
EMSCRIPTEN_KEEPALIVE int chess3d_is_shown(const char* name) {
    const Engine::SceneObject* object = Named(name);
    return object && object->IsActiveInHierarchy() ? 1 : 0;
}

// Where the object named `name` is on the screen: "x y" in screen pixels, origin bottom-left (the
// engine's). A widget's centre as its canvas shows it, else the object's place through the main
// camera; empty when there is no such object or nothing shows it.
EMSCRIPTEN_KEEPALIVE const char* chess3d_screen_point_of(const char* name) {
    const Engine::SceneObject* object = Named(name);
    if (!object) return Answer("");
    if (const auto* widget = object->GetComponent<Engine::RectTransform>()) {
        const auto point = Engine::UI::ScreenPointOf(*widget);
        if (!point) return Answer("");
        return Point(point->x, point->y);
    }
    const Engine::Camera* camera = Engine::Camera::Main(runtime->GetScene());
    if (!camera) return Answer("");
    const Engine::Vec3 p = camera->WorldToScreenPoint(object->Position());
    return Point(p.x, p.y);
}

// Where the advert on screen has its close control, "x y" in screen pixels; empty while none shows.
EMSCRIPTEN_KEEPALIVE const char* chess3d_advert_close_point() {
    if (!runtime) return Answer("");
    const Engine::Ads::FullScreenContent* content = Engine::Ads::AdScreen::Of(*runtime).Showing();
    if (!content) return Answer("");
    const auto size = runtime->ScreenSize();
    const Engine::Rect close = Frontend::AdOverlay::LayoutFor(*content, size.x, size.y).close;
    return Point(close.x + close.width / 2, close.y + close.height / 2);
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
