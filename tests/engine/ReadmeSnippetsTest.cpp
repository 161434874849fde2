// The code blocks of src/engine/README.md, each copied verbatim between "clang-format off" and
// "clang-format on" (ReadmeTest checks that every block appears here), so that the first code a
// newcomer copies compiles and does what it says.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/headless/Headless.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/util/Rotation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The headers above are all included already, so the includes inside the blocks add nothing here.
namespace {

// clang-format off
#include "engine/core/Behaviour.h"
#include "engine/time/Time.h"

class Spinner : public Engine::Behaviour {
public:
    float degreesPerSecond = 90; // filled in by the template that builds the object

    void Awake() override { start = Object().LocalRotation(); } // once, when first active
    void OnEnable() override { turned = 0; }                      // every activation
    void Update() override {                                      // every frame, after Start
        turned += degreesPerSecond * Engine::Time::DeltaTime();
        Object().SetLocalRotation(start * glm::angleAxis(glm::radians(turned), Engine::Vec3(0, 1, 0)));
    }

private:
    Engine::Quat start;
    float turned = 0;
};

// Builds a fresh tree each time; fields are wired before any Awake runs.
Engine::SceneObject& SpinnerTemplate(Engine::Scene& scene) {
    auto& root = scene.CreateObject("Spinner");
    root.SetTag("Spinning");
    root.AddComponent<Spinner>().degreesPerSecond = 45;
    scene.CreateObject("Blade", &root).SetLocalPosition({1, 0, 0});
    return root;
}
// clang-format on

TEST(ReadmeSnippets, InstantiateAndDestroyAsTheCommentsSay) {
    Engine::Headless runtime;
    Engine::SceneObject* parent = &runtime.GetScene().CreateObject("Parent");
    parent->SetPosition({5, 0, 0});
    Engine::SceneObject& other = runtime.GetScene().CreateObject("Other");
    const Engine::Ref<Engine::SceneObject> otherRef(other);
    // clang-format off
    auto& a = Engine::Instantiate(SpinnerTemplate, parent);                             // local placement
    auto& b = Engine::Instantiate(SpinnerTemplate, parent, Engine::Placement::KeepWorld);
    Engine::Destroy(a);        // at the end of the frame
    Engine::Destroy(b, 2.0f);  // after two seconds of scaled time
    Engine::DestroyNow(other); // at once (memory goes at the end of the frame)
    // clang-format on
    const Engine::Ref<Engine::SceneObject> aRef(a), bRef(b);
    EXPECT_EQ(b.Position(), Engine::Vec3(0, 0, 0));
    EXPECT_FALSE(otherRef);
    EXPECT_TRUE(aRef);
    runtime.StepFrames(1);
    EXPECT_FALSE(aRef);
    runtime.Advance(1.9);
    EXPECT_TRUE(bRef);
    runtime.Advance(0.2);
    EXPECT_FALSE(bRef);
}

class Lamp : public Engine::Behaviour {
public:
    // clang-format off
    void Awake() override {
        Invoke("ShowScores", 0.5f, [this] { ShowScores(); });
        InvokeRepeating("Poll", 0.4f, 0.02f, [this] { Poll(); });
    }
    void StopPolling() { CancelInvoke("Poll"); }

    Engine::Routine Blink(int times) { // parameters by value, lambdas without captures: the routine outlives this call
        for (int i = 0; i < times; ++i) {
            lamp->SetActive(!lamp->IsActiveSelf());
            co_await Engine::WaitForSeconds(0.25f); // scaled time
        }
        co_await Engine::WaitUntil([this] { return lamp->IsActiveSelf(); }); // asked once a frame, after Update
        co_await Engine::NextFrame{};
        co_await FadeOut(); // another routine, run to its end
    }
    // clang-format on

    void StartAndStopBlinking() {
        // clang-format off
        blinking = StartRoutine(Blink(4)); // runs to the first wait now
        StopRoutine(blinking);             // fine on an empty or finished handle
        // clang-format on
    }

    void ShowScores() { ++scoresShown; }
    void Poll() { ++polls; }
    Engine::Routine FadeOut() {
        ++fades;
        co_return;
    }

    Engine::SceneObject* lamp = nullptr;
    Engine::RoutineHandle blinking;
    int scoresShown = 0;
    int polls = 0;
    int fades = 0;
};

TEST(ReadmeSnippets, DelayedCallsAndARoutine) {
    Engine::Headless runtime;
    Engine::Scene& scene = runtime.GetScene();
    Lamp& lamp = scene.CreateObject("Lamp").AddComponent<Lamp>();
    lamp.lamp = &scene.CreateObject("Bulb");

    lamp.StartAndStopBlinking();
    EXPECT_FALSE(lamp.IsRunning(lamp.blinking));
    EXPECT_FALSE(lamp.lamp->IsActiveSelf()) << "the first toggle ran before the first wait";

    const Engine::RoutineHandle blinking = lamp.StartRoutine(lamp.Blink(3));
    runtime.Advance(0.6);
    EXPECT_EQ(lamp.scoresShown, 1);
    EXPECT_GT(lamp.polls, 0);
    lamp.StopPolling();
    const int polls = lamp.polls;
    runtime.Advance(0.5);
    EXPECT_EQ(lamp.polls, polls);
    EXPECT_FALSE(lamp.IsRunning(blinking));
    EXPECT_TRUE(lamp.lamp->IsActiveSelf());
    EXPECT_EQ(lamp.fades, 1);
}

class LoadManager : public Engine::Behaviour {};

// The block leaves its handler's parameter for the reader to use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
class Menu : public Engine::Behaviour {
public:
    void Register(Engine::Runtime& runtime) {
        // clang-format off
        runtime.RegisterScene("menu", [](Engine::Scene& scene) {
            auto& loader = scene.CreateObject("Loader");
            loader.AddComponent<LoadManager>(); // its Awake may call Object().SurviveSceneLoads()
            Engine::Instantiate(SpinnerTemplate);
        });
        Engine::SceneManager::LoadScene("menu"); // from a behaviour; applied at the start of the next frame
        auto id = Engine::SceneManager::SceneLoaded().Subscribe([](const std::string& name) { /* ... */ });
        Engine::SceneManager::SceneLoaded().Unsubscribe(id);
        // From a behaviour: tied to it, so the handler is dropped when the behaviour's object goes.
        Engine::SceneManager::SceneLoaded().Subscribe(*this, [this](const std::string& name) { OnSceneLoaded(name); });
        // clang-format on
    }
    void OnSceneLoaded(const std::string& name) { loaded.push_back(name); }

    std::vector<std::string> loaded;
};
#pragma GCC diagnostic pop

TEST(ReadmeSnippets, ASceneIsRegisteredLoadedAndAnnounced) {
    Engine::Headless runtime;
    Menu& menu = runtime.GetScene().CreateObject("Menu").AddComponent<Menu>();
    menu.Object().SurviveSceneLoads();
    menu.Register(runtime);
    runtime.StepFrames(1);
    EXPECT_EQ(runtime.GetScene().Name(), "menu");
    EXPECT_EQ(menu.loaded, std::vector<std::string>{"menu"});
    EXPECT_NE(runtime.GetScene().Find("Loader"), nullptr);
    EXPECT_NE(runtime.GetScene().FindWithTag("Spinning"), nullptr);
}

class BoardPicker : public Engine::Behaviour {
public:
    // clang-format off
void Update() override {
    if (Engine::UI::PressTakenThisFrame()) return; // the tap was on Undo or its panel, not the board
    if (Engine::Input::GetMouseButtonDown(0)) Pick(Engine::Input::MousePosition());
}
    // clang-format on
    void Pick(Engine::Vec2 point) { picks.push_back(point); }
    static void AddPanel(Engine::SceneObject& panel) {
        // clang-format off
panel.AddComponent<Engine::RectTransform>().Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 400});
        // clang-format on
        panel.AddComponent<Engine::Image>();
    }

    std::vector<Engine::Vec2> picks;
};

TEST(ReadmeSnippets, APressOnThePanelDoesNotReachTheBoard) {
    Engine::Headless runtime({1080, 1920});
    Engine::Scene& scene = runtime.GetScene();
    auto& canvas = scene.CreateObject("canvas").AddComponent<Engine::Canvas>();
    BoardPicker::AddPanel(scene.CreateObject("panel", &canvas.Object()));
    auto& picker = scene.CreateObject("board").AddComponent<BoardPicker>();
    runtime.StepFrames(1);

    runtime.Tap({540, 200}); // on the 400-pixel band along the bottom
    runtime.StepFrames(2);
    EXPECT_TRUE(picker.picks.empty());
    runtime.Tap({540, 1200});
    runtime.StepFrames(2);
    EXPECT_EQ(picker.picks, std::vector<Engine::Vec2>{Engine::Vec2(540, 1200)});
}

TEST(ReadmeSnippets, TheStoreIsTheCurrentRuntimes) {
    Engine::Headless runtime;
    // clang-format off
Engine::Store& store = Engine::Store::Current(); // the current runtime's: the newest runtime wins
store.SetInt("Level", store.GetInt("Level", 1) + 1);
    // clang-format on
    EXPECT_EQ(&store, &runtime.GetStore());
    EXPECT_EQ(runtime.GetStore().GetInt("Level", 0), 2);
}

// clang-format off
#include "engine/headless/Headless.h"

TEST(Spinner, TurnsAQuarterInTwoSeconds) {
    Engine::Headless runtime({1080, 1920}); // 60 frames per second of virtual time
    auto& spinner = runtime.GetScene().Instantiate(SpinnerTemplate);
    runtime.Advance(2.0);                   // 120 frames, no waiting on the wall clock
    EXPECT_NEAR(Engine::Rotation::Angle(spinner.LocalRotation(), Engine::Quat(1, 0, 0, 0)), 90.0f, 0.5f);
    runtime.Tap({540, 960});                // touch and left mouse down now, up next frame
}
// clang-format on

} // namespace
