#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/util/Rotation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Engine;
using testing::ElementsAre;

namespace {

// Reads presses the way the game's board will: the pointer's press of this frame, ignored when the
// UI took it, else cast from the main camera.
class BoardReader : public Behaviour {
public:
    std::vector<bool> takenEachFrame;
    std::optional<bool> takenInFixedUpdate;
    int boardHits = 0; // every press that the ray finds the board under, taken or not
    int selections = 0;

    static std::optional<Vec2> PressPoint() {
        if (Input::TouchCount() > 0) {
            const Touch touch = Input::GetTouch(0);
            return touch.phase == TouchPhase::Began ? std::optional(touch.position) : std::nullopt;
        }
        if (Input::GetMouseButtonDown(0)) return Input::MousePosition();
        return std::nullopt;
    }

    void FixedUpdate() override {
        if (PressPoint()) takenInFixedUpdate = UI::PressTakenThisFrame();
    }
    void Update() override {
        takenEachFrame.push_back(UI::PressTakenThisFrame());
        const auto point = PressPoint();
        if (!point) return;
        if (!Physics::Raycast(Camera::Main()->ScreenPointToRay(*point), 1000)) return;
        ++boardHits;
        if (!UI::PressTakenThisFrame()) ++selections;
    }
};

// A board seen from above that fills the screen, and a screen-space canvas over it: a panel along
// the bottom (canvas units = pixels on this screen) with an Undo button at (540, 200).
struct PressScene {
    PressScene() {
        // Several fixed steps in every frame, so FixedUpdate runs in the frame of the press.
        runtime.SetTimeScale(3);
        auto& camera = scene.CreateObject("camera");
        camera.SetTag(Camera::MainCameraTag);
        camera.SetPosition({0, 10, 0});
        camera.SetRotation(Rotation::Euler(90, 0, 0));
        camera.AddComponent<Camera>();
        scene.CreateObject("board").AddComponent<BoxCollider>().size = {100, 0.1f, 100};
        reader = &scene.CreateObject("reader").AddComponent<BoardReader>();

        canvas = &scene.CreateObject("canvas").AddComponent<Canvas>();
        auto& panelObject = scene.CreateObject("panel", &canvas->Object());
        panelObject.AddComponent<RectTransform>().Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 400});
        panel = &panelObject.AddComponent<Image>();
        auto& undoObject = scene.CreateObject("undo", &panelObject);
        undoObject.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 150});
        undoObject.AddComponent<Image>();
        undo = &undoObject.AddComponent<Button>();
        undo->onClick.Subscribe([this] { ++clicks; });
        runtime.StepFrames(1);
        reader->takenEachFrame.clear();
    }

    Headless runtime{{1080, 1920}};
    Scene& scene = runtime.GetScene();
    BoardReader* reader = nullptr;
    Canvas* canvas = nullptr;
    Image* panel = nullptr;
    Button* undo = nullptr;
    int clicks = 0;
};

enum class Pointer { Touch, Mouse, TouchAndMouse };

// A press in one frame, its release in the next, and one quiet frame.
void Press(Headless& runtime, Pointer pointer, Vec2 point) {
    if (pointer == Pointer::TouchAndMouse) {
        runtime.Tap(point);
        runtime.StepFrames(2);
        return;
    }
    if (pointer == Pointer::Touch)
        runtime.Input().TouchDown(0, point);
    else
        runtime.Input().MouseDown(0, point);
    runtime.StepFrames(1);
    if (pointer == Pointer::Touch)
        runtime.Input().TouchUp(0, point);
    else
        runtime.Input().MouseUp(0, point);
    runtime.StepFrames(2);
}

constexpr Vec2 OnUndo{540, 200}, OnPanel{100, 200}, AbovePanel{540, 1000};

} // namespace

TEST(UiPress, TheSceneBehindLearnsWhetherTheUiTookThePress) {
    struct Case {
        const char* what;
        void (*change)(PressScene&);
        Vec2 point;
        bool taken;
        int clicks;
    };
    const Case cases[] = {
        {"the button over the board", [](PressScene&) {}, OnUndo, true, 1},
        {"beside the panel", [](PressScene&) {}, AbovePanel, false, 0},
        {"the panel around the button", [](PressScene&) {}, OnPanel, true, 0},
        {"a panel that is no raycast target", [](PressScene& s) { s.panel->raycastTarget = false; }, OnPanel,
         false, 0},
        {"a button that is not interactable: its image swallows the press",
         [](PressScene& s) { s.undo->interactable = false; }, OnUndo, true, 0},
        {"the button with neither its image nor the panel catching presses",
         [](PressScene& s) {
             s.undo->interactable = false;
             s.panel->raycastTarget = false;
             s.undo->GetComponent<Image>()->raycastTarget = false;
         },
         OnUndo, false, 0},
        {"a hidden panel", [](PressScene& s) { s.panel->Object().SetActive(false); }, OnUndo, false, 0},
        {"a disabled canvas", [](PressScene& s) { s.canvas->SetEnabled(false); }, OnUndo, false, 0},
    };
    const std::pair<Pointer, const char*> pointers[] = {
        {Pointer::Touch, "touch"}, {Pointer::Mouse, "mouse"}, {Pointer::TouchAndMouse, "touch and mouse"}};
    for (const Case& c : cases)
        for (const auto& [pointer, name] : pointers) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << name);
            PressScene s;
            c.change(s);
            Press(s.runtime, pointer, c.point);
            EXPECT_EQ(s.clicks, c.clicks);
            EXPECT_EQ(s.reader->boardHits, 1) << "the board lies under every point";
            EXPECT_EQ(s.reader->selections, c.taken ? 0 : 1);
            EXPECT_EQ(s.reader->takenInFixedUpdate, c.taken);
            EXPECT_THAT(s.reader->takenEachFrame, ElementsAre(c.taken, false, false))
                << "the press frame, the release frame, a quiet frame";
        }
}

TEST(UiPress, OnlyThePressFrameCountsNotTheHoldOrPressesMadeByCode) {
    PressScene s;
    s.runtime.Input().TouchDown(0, OnPanel);
    s.runtime.StepFrames(3);
    // A finger held on the panel and slid onto the board is still not a new press.
    s.runtime.Input().TouchMove(0, AbovePanel);
    s.runtime.StepFrames(1);
    EXPECT_THAT(s.reader->takenEachFrame, ElementsAre(true, false, false, false));

    // A second finger on the button while the first is held: the first finger stays the pointer.
    s.runtime.Input().TouchDown(1, OnUndo);
    s.runtime.StepFrames(1);
    EXPECT_FALSE(UI::PressTakenThisFrame());
    EXPECT_EQ(s.clicks, 0);

    // A click from code is no input press.
    s.runtime.Input().TouchUp(0, AbovePanel);
    s.runtime.Input().TouchUp(1, OnUndo);
    s.runtime.StepFrames(2);
    EXPECT_EQ(UI::Click(OnUndo), s.undo);
    EXPECT_EQ(s.clicks, 1);
    EXPECT_FALSE(s.runtime.Service<EventSystem>().PressTakenThisFrame());
}
