/*
 * Exercises the slider and the input field, both through their setters and through touches and
 * typed text fed to the headless input. The fixture supplies a canvas at half scale and places
 * controls in canvas units, which the tests turn into pixels before touching the screen. After raw
 * input a frame is stepped before its effect is checked. Subscribers append to lists or count
 * calls, so the tests can check how often a control reports and in what order, as well as its
 * final value.
 */
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"
#include "engine/headless/HeadlessUi.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A 540 x 960 screen over a 1080 x 1920 layout: each canvas unit is half a pixel.
struct Controls : testing::Test {
    Headless runtime{{540, 960}};
    // The members from here on build on the ones above them, so their declaration order matters:
    // runtime, scene, canvas object, canvas.
    Scene& scene = runtime.GetScene();
    SceneObject& canvasObject = scene.CreateObject("canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();

    template <typename T>
    T& Make(const char* name, Vec2 centre, Vec2 size) {
        auto& object = scene.CreateObject(name, &canvasObject);
        // Both anchors sit at the canvas's lower left corner and the pivot is the middle of the
        // rect, so `centre` is simply the control's centre in canvas units.
        object.AddComponent<RectTransform>().Set({0, 0}, {0, 0}, {0.5f, 0.5f}, size, centre);
        return object.AddComponent<T>();
    }

    // Screen pixels of a point given in canvas units.
    static Vec2 Px(Vec2 canvasPoint) { return canvasPoint * 0.5f; }
};

} // namespace

TEST_F(Controls, SliderClampsRoundsAndReportsOnlyRealChanges) {
    auto& slider = Make<Slider>("slider", {540, 960}, {800, 60});
    slider.minValue = -90;
    slider.maxValue = 90;
    std::vector<float> seen;
    slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); });

    // Five calls give three reports. The second 45 changes nothing, 500 is clamped to 90, -1000 is
    // clamped to -90, and the silent setter stores 10 without telling the subscriber.
    slider.SetValue(45);
    slider.SetValue(45);
    slider.SetValue(500);
    slider.SetValue(-1000);
    slider.SetValueWithoutNotify(10);
    EXPECT_THAT(seen, ElementsAre(45, 90, -90));
    EXPECT_EQ(slider.Value(), 10);
    // 10 lies 100 above the minimum of -90 in a range 180 wide.
    EXPECT_NEAR(slider.NormalizedValue(), 100.0f / 180.0f, 1e-6f);

    slider.wholeNumbers = true;
    // 12.6 goes to the nearest whole number; cutting off the fraction would give 12.
    slider.SetValue(12.6f);
    EXPECT_EQ(slider.Value(), 13);
    // Comparisons with NaN are false, so a clamp made of less-than tests alone would let it
    // through.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 13) << "a NaN is refused";

    // A reversed range still bounds the value.
    slider.minValue = 5;
    slider.maxValue = -5;
    // The bounds act as -5 to 5, so 9 stops at 5. std::clamp has no defined result when its low
    // bound is above its high one, which makes this order worth testing.
    slider.SetValue(9);
    EXPECT_EQ(slider.Value(), 5);
}

TEST_F(Controls, PressingAndDraggingMovesTheSliderAlongItsRect) {
    auto& slider = Make<Slider>("slider", {540, 960}, {800, 60}); // x 140..940
    slider.maxValue = 360;
    auto& fillObject = scene.CreateObject("fill", &slider.Object());
    auto& fill = fillObject.AddComponent<RectTransform>();
    // The slider resizes this rect by moving its right anchor to the normalized value.
    slider.fillRect = &fill;
    std::vector<float> seen;
    slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); });

    // x 340 is 200 units into a rect 800 wide that starts at 140, so a quarter of 360 gives 90.
    // The later move to x 740 is three quarters of the way, which gives 270.
    runtime.Input().TouchDown(0, Px({340, 960}));
    runtime.StepFrames(1);
    EXPECT_NEAR(slider.Value(), 90, 1e-3f);
    EXPECT_NEAR(fill.anchorMax.x, 0.25f, 1e-6f);
    runtime.Input().TouchMove(0, Px({740, 2000})); // off the slider vertically: still dragging it
    runtime.StepFrames(1);
    EXPECT_NEAR(slider.Value(), 270, 1e-3f);
    // Far beyond the right edge, so the value stops at the maximum.
    runtime.Input().TouchMove(0, Px({5000, 960}));
    runtime.StepFrames(1);
    EXPECT_NEAR(slider.Value(), 360, 1e-3f);
    runtime.Input().TouchUp(0, Px({5000, 960}));
    runtime.StepFrames(1);
    runtime.Input().TouchDown(1, Px({140, 1500})); // a press off the slider moves nothing
    runtime.StepFrames(1);
    // The three reports are 90, 270 and 360. Lifting the finger and pressing elsewhere must add
    // none.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen.back(), 360, 1e-3f);

    slider.interactable = false;
    runtime.Input().TouchUp(1, Px({140, 1500}));
    // The same point gave 90 earlier, so a slider that still reacted would leave 360.
    runtime.Input().TouchDown(0, Px({340, 960}));
    runtime.StepFrames(2);
    EXPECT_NEAR(slider.Value(), 360, 1e-3f) << "not interactable";
}

TEST_F(Controls, InputFieldTakesTypingWhileFocusedAndReportsEachChange) {
    auto& field = Make<InputField>("name", {540, 1200}, {600, 100});
    auto& shown = scene.CreateObject("text", &field.Object()).AddComponent<Text>();
    // The field copies its text into this component, which is what the player would see.
    field.textComponent = &shown;
    std::vector<std::string> changes, ends;
    field.onValueChanged.Subscribe([&](const std::string& s) { changes.push_back(s); });
    field.onEndEdit.Subscribe([&](const std::string& s) { ends.push_back(s); });

    runtime.Input().TypeText("ignored");
    runtime.StepFrames(1);
    EXPECT_THAT(changes, IsEmpty()) << "typing reaches only a focused field";

    // Asserted rather than expected: without focus the remaining checks would mean nothing.
    ASSERT_TRUE(Click(runtime, field));
    EXPECT_TRUE(field.IsFocused());
    runtime.Input().TypeText("Partie");
    runtime.StepFrames(1);
    runtime.Input().TypeText("\xC3\xA9\b\b!"); // "é", then two backspaces take "é" and "e"
    runtime.StepFrames(1);
    EXPECT_EQ(field.GetText(), "Parti!");
    EXPECT_EQ(shown.text, "Parti!");
    // Text typed in one go is reported once with its final result, so the states between the two
    // backspaces do not show up.
    EXPECT_THAT(changes, ElementsAre("Partie", "Parti!"));

    // A newline ends the editing and is not added to the text.
    runtime.Input().TypeText("\n");
    runtime.StepFrames(1);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_THAT(ends, ElementsAre("Parti!"));
    runtime.Input().TypeText("x");
    runtime.StepFrames(1);
    EXPECT_EQ(field.GetText(), "Parti!");

    // A press elsewhere ends the editing too.
    ASSERT_TRUE(Click(runtime, field));
    runtime.StepFrames(1);
    runtime.Tap(Px({100, 100}));
    EXPECT_FALSE(field.IsFocused());
    // The second entry equals the first because onEndEdit reports the end of an edit, even when
    // the text did not change.
    EXPECT_THAT(ends, ElementsAre("Parti!", "Parti!"));

    // Hiding the field ends the editing; destroying it only drops the focus.
    field.Focus();
    // The end is reported from within SetActive: no frame is stepped before the check.
    field.Object().SetActive(false);
    EXPECT_THAT(ends, ElementsAre("Parti!", "Parti!", "Parti!"));
    field.Object().SetActive(true);
    field.Focus();
    // Destroyed while focused, so the event system must let go of its pointer to the field, and no
    // fourth end may be reported.
    scene.Destroy(field.Object());
    runtime.StepFrames(1);
    EXPECT_EQ(runtime.Service<EventSystem>().Focused(), nullptr);
    EXPECT_EQ(ends.size(), 3u) << testing::PrintToString(ends);
}

// A suggested text goes with the first edit after each focus; Enter keeps it, and later typing adds.
TEST_F(Controls, ASuggestedTextIsReplacedByTheFirstEditAfterFocus) {
    auto& field = Make<InputField>("name", {540, 1200}, {600, 100});
    field.replaceOnFocus = true;
    struct Case {
        const char* typed;
        const char* after;
    } cases[] = {
        {"Quick", "Quick"},    // typing over the suggestion
        {"\b", ""},            // a backspace takes it all
        {"\n", "12/26 09:00"}, // Enter keeps it
        {"\t", "12/26 09:00"}, // no edit, no replacement
        {"\tab", "ab"},        // the first edit after a non-edit still replaces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typed));
        // A row such as "Quick" leaves the field focused. Clicking it again would then not count
        // as gaining focus, and the next suggestion would not be replaced.
        field.Unfocus();
        field.SetText("12/26 09:00");
        ASSERT_TRUE(Click(runtime, field));
        runtime.Input().TypeText(c.typed);
        runtime.StepFrames(1);
        EXPECT_EQ(field.GetText(), c.after);
    }
    field.Unfocus();
    // A replaces "Game", B is added to it, and the second click must not arm the replacement
    // again. If it did, C would wipe "AB" and leave only "C".
    field.SetText("Game");
    ASSERT_TRUE(Click(runtime, field));
    runtime.Input().TypeText("A");
    runtime.StepFrames(1);
    runtime.Input().TypeText("B");
    runtime.StepFrames(1);
    ASSERT_TRUE(Click(runtime, field)); // a press on the field it is already editing
    runtime.Input().TypeText("C");
    runtime.StepFrames(1);
    EXPECT_EQ(field.GetText(), "ABC") << "only the first edit after gaining focus replaces";
}

TEST_F(Controls, InputFieldLimitAndSettersCountCharactersNotBytes) {
    auto& field = Make<InputField>("name", {540, 1200}, {600, 100});
    auto& hint = scene.CreateObject("hint", &field.Object()).AddComponent<Text>();
    field.placeholder = &hint;
    // The text set below is cut to its first three characters, which take five bytes. A limit
    // counted in bytes would already stop after the second character.
    field.characterLimit = 3;
    int changes = 0;
    field.onValueChanged.Subscribe([&](const std::string&) { ++changes; });

    field.SetText("\xC3\xA9t\xC3\xA9s"); // "étés": four characters, six bytes
    EXPECT_EQ(field.GetText(), "\xC3\xA9t\xC3\xA9");
    // The placeholder shows only while the text is empty.
    EXPECT_FALSE(hint.IsEnabled());
    field.SetText("\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(changes, 1) << "the same text again is no change";
    field.Focus();
    // Both letters are refused because the field is full, and the tab is dropped as a control
    // character.
    field.TypeText("zz\t");
    EXPECT_EQ(field.GetText(), "\xC3\xA9t\xC3\xA9") << "full";
    // Two backspaces leave one character, a and b fill the field up to three, the tab is dropped
    // and c no longer fits.
    field.TypeText("\b\bab\tc");
    // The literal is split because a and b are hexadecimal digits: joined up, they would be read
    // as part of the \xA9 escape.
    EXPECT_EQ(field.GetText(), "\xC3\xA9"
                               "ab")
        << "control characters other than backspace are dropped";
    // Silent towards subscribers, yet the placeholder must still come back.
    field.SetTextWithoutNotify("");
    EXPECT_TRUE(hint.IsEnabled());
    EXPECT_EQ(changes, 2) << "the full field's refusal was no change, and the silent clear reports nothing";

    field.interactable = false;
    field.TypeText("q");
    EXPECT_EQ(field.GetText(), "");
}
