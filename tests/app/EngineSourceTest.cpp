/*
 * Runs the engine source without a window and checks what it offers the frame loop: quit requests,
 * survival of a failing behaviour, and the cameras, meshes and canvases to draw. CollectScene does
 * the common part: it registers a scene, loads it, steps one frame and only then collects, so
 * behaviours have already been updated once when a test looks at the result. The last test
 * compares a whole draw list, including what is left out and in which order the rest comes.
 */
#include "app/EngineSource.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Frontend::EngineSource;
using Frontend::FrameDraw;

namespace {

class QuitsAtOnce : public Engine::Behaviour {
public:
    void Update() override { Engine::Application::Quit(); }
};

// A fresh scene on the source's runtime, built by `build`, after one frame.
FrameDraw CollectScene(EngineSource& source, std::function<void(Engine::Scene&)> build) {
    // The callers create their source with demo, a scene that exists, and this scene then takes
    // its place.
    source.GetRuntime().RegisterScene("probe", std::move(build));
    source.GetRuntime().LoadScene("probe");
    source.Step(1.0f / 60.0f);
    FrameDraw out;
    source.Collect(out, 540, 960);
    return out;
}

TEST(EngineSource, UnknownFirstSceneIsRefused) {
    EXPECT_THROW(EngineSource("no-such-scene", 540, 960), std::invalid_argument);
}

TEST(EngineSource, TheEnginesQuitRequestReachesTheLoop) {
    EngineSource source("demo", 540, 960);
    source.Step(1.0f / 60.0f);
    // Read before the quitter exists, to show that the flag starts out false.
    EXPECT_FALSE(source.QuitRequested());
    CollectScene(source, [](Engine::Scene& s) { s.CreateObject("Quitter").AddComponent<QuitsAtOnce>(); });
    source.Step(1.0f / 60.0f);
    EXPECT_TRUE(source.QuitRequested());
}

class FailsEveryFrame : public Engine::Behaviour {
public:
    // Points at a counter in the test, which must outlive the steps; it is raised before the
    // throw, so failing frames count too.
    int* frames = nullptr;
    void Update() override {
        ++*frames;
        throw std::runtime_error("tile index out of range");
    }
};

TEST(EngineSource, ABehavioursErrorIsLoggedAndTheGameGoesOn) {
    Engine::LogCapture log;
    EngineSource source("demo", 540, 960);
    int frames = 0;
    CollectScene(source, [&frames](Engine::Scene& s) {
        s.CreateObject("Faulty").AddComponent<FailsEveryFrame>().frames = &frames;
    });
    EXPECT_NO_THROW(source.Step(1.0f / 60.0f));
    // One update came in CollectScene's step and one here, so a behaviour that threw is still
    // called in the next frame.
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "tile index out of range"));
}

TEST(EngineSource, CollectsWhatIsActiveWithItsPlacementAndLayers) {
    EngineSource source("demo", 540, 960);
    auto mesh = std::make_shared<Engine::Mesh>();
    // The scene mixes things to draw with things to leave out: a disabled camera, an inactive
    // object, a renderer with no mesh and a label with no text. The far camera is made first
    // although its depth is higher, so the order of creation cannot pass for the order by depth.
    const FrameDraw f = CollectScene(source, [mesh](Engine::Scene& s) {
        auto& far = s.CreateObject("Far camera");
        auto& c1 = far.AddComponent<Engine::Camera>();
        c1.depth = 5;
        c1.cullingMask = 1u << 3;
        c1.clearFlags = Engine::CameraClearFlags::DepthOnly;
        auto& near = s.CreateObject("Near camera");
        near.AddComponent<Engine::Camera>().depth = -1;
        s.CreateObject("Off camera").AddComponent<Engine::Camera>().SetEnabled(false);

        auto& shown = s.CreateObject("Shown");
        shown.SetPosition({1, 2, 3});
        shown.SetLayer(3);
        auto& r = shown.AddComponent<Engine::MeshRenderer>();
        r.mesh = mesh;
        r.color = {0.5f, 0.25f, 1.0f, 0.5f};
        auto& hidden = s.CreateObject("Hidden");
        hidden.AddComponent<Engine::MeshRenderer>().mesh = mesh;
        hidden.SetActive(false);
        s.CreateObject("No mesh").AddComponent<Engine::MeshRenderer>();

        auto& canvasObject = s.CreateObject("Canvas");
        canvasObject.AddComponent<Engine::Canvas>();
        auto& label = s.CreateObject("Label", &canvasObject);
        label.AddComponent<Engine::RectTransform>();
        auto& text = label.AddComponent<Engine::Text>();
        text.text = "E4";
        text.fontSize = 30;
        text.alignment = Engine::TextAlignment::LowerRight;
        auto& empty = s.CreateObject("Empty label", &canvasObject);
        empty.AddComponent<Engine::RectTransform>();
        empty.AddComponent<Engine::Text>();
        auto& picture = s.CreateObject("Picture", &canvasObject);
        picture.AddComponent<Engine::RectTransform>();
        picture.AddComponent<Engine::Image>().color = {0, 1, 0, 1};

        auto& worldObject = s.CreateObject("World canvas");
        worldObject.AddComponent<Engine::Canvas>().renderMode = Engine::CanvasRenderMode::WorldSpace;
        worldObject.SetPosition({0, 0, 7});
    });

    // Three cameras were made and the disabled one is dropped; the others come in rising depth, -1
    // before 5.
    ASSERT_EQ(f.cameras.size(), 2u);
    EXPECT_EQ(f.cameras[0].depth, -1.0f);
    EXPECT_EQ(f.cameras[1].depth, 5.0f);
    EXPECT_EQ(f.cameras[1].cullingMask, 1 << 3);
    // DepthOnly keeps the colour already drawn by earlier cameras and clears just the depth.
    EXPECT_FALSE(f.cameras[1].clearColour);
    EXPECT_TRUE(f.cameras[1].clearDepth);

    ASSERT_EQ(f.meshes.size(), 1u);
    EXPECT_EQ(f.meshes[0].layer, 3);
    EXPECT_EQ(f.meshes[0].colour, glm::vec4(0.5f, 0.25f, 1.0f, 0.5f));
    // Column 3 of a glm matrix holds the translation, here the object's position.
    EXPECT_EQ(glm::vec3(f.meshes[0].model[3]), glm::vec3(1, 2, 3));

    ASSERT_EQ(f.canvases.size(), 2u);
    // The world-space canvas comes first although it was created last.
    const auto& world = f.canvases[0];
    EXPECT_TRUE(world.worldSpace);
    EXPECT_EQ(glm::vec3(world.canvasToWorld[3]), glm::vec3(0, 0, 7));
    const auto& screen = f.canvases[1];
    EXPECT_FALSE(screen.worldSpace);
    EXPECT_FLOAT_EQ(screen.scaleFactor, 0.5f); // 540 x 960 against the 1080 x 1920 reference
    ASSERT_EQ(screen.items.size(), 2u);        // the empty label draws nothing
    EXPECT_TRUE(screen.items[0].isText);
    EXPECT_EQ(screen.items[0].text, "E4");
    EXPECT_EQ(screen.items[0].fontSize, 30.0f);
    // LowerRight is split into two signs: 1 across for right and -1 up for lower.
    EXPECT_EQ(screen.items[0].alignX, 1);
    EXPECT_EQ(screen.items[0].alignY, -1);
    EXPECT_FALSE(screen.items[1].isText);
    EXPECT_EQ(screen.items[1].colour, glm::vec4(0, 1, 0, 1));
}

} // namespace
