/*
 * Builds the objects that the menu's lists and board previews are made from, each returned as the
 * root of a small tree created in the given scene. A builder creates the children first and then
 * stores pointers to them in the game component on the root, so that component can fill in
 * pictures and words later. Button presses run the other way, through onClick handlers that call
 * the same component. The small helpers at the top hold the layout and colour rules that the level
 * tile and the saved game row share.
 */
#include "content/menu/MenuTemplates.h"

#include "content/game/GamePanelsIcons.h"
#include "content/game/GamePanelsStyle.h"
#include "content/game/GamePanelsWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Rotation.h"
#include "game/ui/BoardConfigOptionUI.h"
#include "game/ui/LevelOption.h"
#include "game/ui/LoadedBoardUI.h"
#include "game/ui/PressTint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content {

namespace {

using Engine::TextAlignment;
using Engine::Vec2;

// Returns the transform the object already has and adds one only if there is none, so it can be
// called on the same object again and again.
Engine::RectTransform& Rect(Engine::SceneObject& o) {
    auto* t = o.GetComponent<Engine::RectTransform>();
    return t ? *t : o.AddComponent<Engine::RectTransform>();
}

// A child held at a point of its parent (fractions), of a fixed size.
Engine::SceneObject& Pinned(Engine::Scene& scene, Engine::SceneObject& parent, const char* name, Vec2 at,
                            Vec2 pivot, Vec2 size, Vec2 offset = Vec2(0.0f)) {
    // Both anchors are the same point, so the size is the real size and does not follow the
    // parent's; the offset then moves the object away from that point.
    Engine::SceneObject& o = scene.CreateObject(name, &parent);
    Rect(o).Set(at, at, pivot, size, offset);
    return o;
}

Engine::Image& Picture(Engine::SceneObject& o, Engine::TexturePtr sprite, Engine::Rgba colour) {
    auto& image = o.AddComponent<Engine::Image>();
    image.sprite = std::move(sprite);
    image.color = colour;
    // Decoration must not catch presses, or it would take them from the button it lies on.
    image.raycastTarget = false;
    return image;
}

// The words stay empty here: the caller sets them, or a component does through the pointer it is
// given.
Engine::Text& Caption(Engine::SceneObject& o, int size, Engine::Rgba colour, TextAlignment alignment) {
    auto& text = o.AddComponent<Engine::Text>();
    text.fontSize = size;
    text.color = colour;
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

// The colour is passed as well as the face because the tint needs the unpressed colour to return
// to; give it the colour the face already has.
Engine::Button& Pressable(Engine::SceneObject& o, Engine::Image& face, Engine::Rgba colour) {
    auto& button = o.AddComponent<Engine::Button>();
    auto& tint = o.AddComponent<Chess::UI::PressTint>();
    tint.button = &button;
    tint.face = &face;
    tint.normal = colour;
    tint.pressedShade = PanelStyle::pressedShade;
    return button;
}

float EaseOut(float t) {
    // The clamp lets a caller pass times from before the start or after the end of its step: -0.5
    // gives 0 and 2 gives 1. Halfway, 0.5 gives 0.75, so the movement is fast first and slow last.
    t = std::clamp(t, 0.0f, 1.0f);
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// The unlock: over the first half the shackle lifts out of the body; then the lock fades while a ring
// of the accent colour swells and fades around it. The tile's own picture stands aside meanwhile.
void AddUnlockAnimation(Engine::SceneObject& root, Chess::UI::LevelOption& option, Engine::Image& icon,
                        Engine::SceneObject& lock, Engine::Image& body, Engine::Image& shackle,
                        Engine::Image& glow) {
    // The state functions below keep references to these parts, so the parts have to live as long
    // as the animator.
    auto& anim = root.AddComponent<Engine::Animator>();
    option.anim = &anim;
    // The rest position and the ring's size are read once, before anything moves. Every sample is
    // worked out from them, so nothing adds up from frame to frame and the unlock can be replayed.
    const Vec2 shackleRest = Rect(shackle.Object()).anchoredPosition;
    Engine::RectTransform* glowRect = &Rect(glow.Object());
    const Vec2 glowSize = glowRect->sizeDelta;
    // Rest undoes what the unlock switched: the tile's picture is back, the lock and the ring are
    // gone.
    anim.AddState(Chess::UI::LevelOption::RestState, 0.0f).sample = [&icon, &lock, &glow](float) {
        icon.SetEnabled(true);
        if (lock.IsActiveSelf()) lock.SetActive(false);
        glow.SetEnabled(false);
    };
    const float length = UnlockAnimationLength;
    anim.AddState("Unlocking", length, false, Chess::UI::LevelOption::RestState).sample =
        [&icon, &lock, &body, &shackle, &glow, glowRect, shackleRest, glowSize, length](float t) {
            icon.SetEnabled(false);
            if (!lock.IsActiveSelf()) lock.SetActive(true);
            // With a length of 0.8 s the lift is finished at 0.36 s. The ring's height of 150
            // serves as the scale, so the shackle rises by 0.22 * 150 = 33 units.
            const float lift = EaseOut(t / (length * 0.45f));
            Rect(shackle.Object()).anchoredPosition = shackleRest + Vec2(0.0f, 0.22f * glowSize.y * lift);
            // Until 0.36 s the argument is negative, which EaseOut clamps to 0, so the lock stays
            // opaque. The fade takes the remaining 0.44 s: at 0.58 s it is halfway and the alpha
            // is 1 - 0.75 = 0.25.
            const float fade = 1.0f - EaseOut((t - length * 0.45f) / (length * 0.55f));
            body.color.a = fade;
            shackle.color.a = fade;
            const float swell = EaseOut(t / length);
            glow.SetEnabled(true);
            // The ring runs over the whole length, not just the fade: it grows from 0.7 to 1.3 of
            // its size, 105 to 195 units, while the sine takes its alpha from 0 to 1 at 0.4 s and
            // back to 0.
            glowRect->sizeDelta = glowSize * (0.7f + 0.6f * swell);
            glow.color.a = std::sin(std::numbers::pi_v<float> * std::clamp(t / length, 0.0f, 1.0f));
        };
    anim.BindTrigger(Chess::UI::LevelOption::UnlockTrigger, "Unlocking");
    // The option's Unlock is called only when the animation has run its full length, not when the
    // trigger is set.
    anim.AddEvent("Unlocking", length, [&option] { option.Unlock(); });
}

// An 8 by 8 board of light and dark squares with a thin frame, White's first rank at the bottom.
Engine::TexturePtr SmallBoardTexture() {
    // Painted on the first call and shared by all later ones, so a change to the texture would
    // show in every row.
    static const Engine::TexturePtr texture = [] {
        constexpr int squarePixels = 16, size = 8 * squarePixels;
        auto t = std::make_shared<Engine::Texture>();
        t->width = t->height = size;
        t->rgba.resize(std::size_t(size * size * 4));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Square (0, 0) has the even sum 0 and is dark, as a1 is. Pixel (20, 5) falls in
                // square (1, 0), whose sum 1 makes it light.
                const bool light = ((x / squarePixels) + (y / squarePixels)) % 2 == 1;
                const std::uint8_t c[3] = {std::uint8_t(light ? 0xe9 : 0x8a),
                                           std::uint8_t(light ? 0xdc : 0x6d),
                                           std::uint8_t(light ? 0xc4 : 0x52)};
                // Rows follow one another without padding, four bytes a pixel.
                std::uint8_t* p = &t->rgba[std::size_t((y * size + x) * 4)];
                p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
            }
        return t;
    }();
    return texture;
}

} // namespace

Engine::SceneObject& LevelOptionTemplate(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("Level option");
    Rect(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 200});
    auto& option = root.AddComponent<Chess::UI::LevelOption>();
    auto& face = root.AddComponent<Engine::Image>();
    face.sprite = RoundedRectSprite(220, 200, 28);
    face.color = PanelStyle::control;
    Engine::Button& button = Pressable(root, face, PanelStyle::control);
    button.onClick.Subscribe([&option] { option.Play(); });
    option.button = &button;

    const Vec2 iconAt{0.5f, 0.64f}, iconSize{88, 88};
    Engine::SceneObject& glowObject = Pinned(scene, root, "Glow", iconAt, {0.5f, 0.5f}, {150, 150});
    Engine::Image& glow = Picture(glowObject, PanelIconTexture(PanelIcon::Ring), PanelStyle::accent);
    // The ring stays hidden until the unlock state enables it.
    glow.SetEnabled(false);
    Engine::Image& icon =
        Picture(Pinned(scene, root, "Icon", iconAt, {0.5f, 0.5f}, iconSize), nullptr, PanelStyle::text);
    // The icon has no sprite yet; the option reaches it through this pointer.
    option.image = &icon;
    // A locked level's padlock reads dimmed, as its ground does.
    auto& iconTint = root.AddComponent<Chess::UI::PressTint>();
    // This is a second tint on the same button: the one from Pressable handles the tile's face,
    // this one the icon.
    iconTint.button = &button;
    iconTint.face = &icon;
    iconTint.normal = PanelStyle::text;
    iconTint.pressedShade = 1.0f;
    // Body and shackle have the same size and centre, so their pictures join into one padlock
    // while the shackle can still move alone.
    Engine::SceneObject& lock = Pinned(scene, root, "Opening lock", iconAt, {0.5f, 0.5f}, iconSize);
    Engine::Image& body = Picture(Pinned(scene, lock, "Body", {0.5f, 0.5f}, {0.5f, 0.5f}, iconSize),
                                  PanelIconTexture(PanelIcon::LockBody), PanelStyle::accent);
    Engine::Image& shackle = Picture(Pinned(scene, lock, "Shackle", {0.5f, 0.5f}, {0.5f, 0.5f}, iconSize),
                                     PanelIconTexture(PanelIcon::LockShackle), PanelStyle::accent);
    lock.SetActive(false);

    Engine::SceneObject& captionObject = scene.CreateObject("Caption", &root);
    // The anchors span the lowest 36% of the tile, 72 of 200 units, and the offset lifts that by
    // 10. The caption so covers 10 to 82 and ends just under the icon, which starts at 128 - 44 =
    // 84.
    Rect(captionObject).Set({0, 0}, {1, 0.36f}, {0.5f, 0.5f}, {-16, 0}, {0, 10});
    option.text = &Caption(captionObject, 38, PanelStyle::text, TextAlignment::MiddleCenter);

    // Has to follow the layout above, since it reads the shackle's position and the ring's size as
    // they stand.
    AddUnlockAnimation(root, option, icon, lock, body, shackle, glow);
    return root;
}

std::vector<LevelData> MenuLevels() {
    std::vector<LevelData> levels;
    // Level numbers start at 1, not 0.
    for (int level = 1; level <= 8; ++level)
        levels.push_back({level, PanelIconTexture(PanelIcon::Lock), PanelIconTexture(PanelIcon::Play)});
    return levels;
}

Engine::TexturePtr ChosenSideIcon() {
    return PanelIconTexture(PanelIcon::Chosen);
}

Engine::TexturePtr NotChosenSideIcon() {
    return PanelIconTexture(PanelIcon::Ring);
}

Engine::SceneObject& LoadedBoardTileTemplate(Engine::Scene& scene) {
    Engine::SceneObject& square = scene.CreateObject("Square");
    // The tile fills whatever parent it is put under, and white leaves a sprite's own colours
    // unchanged.
    Rect(square).Stretch();
    Picture(square, nullptr, {1, 1, 1, 1});
    return square;
}

// A row: the small board on the left, the name and what the game is in the middle, Resume over
// Delete on the right. The row's ground passes presses on to the list, so a drag on it scrolls.
Engine::SceneObject& LoadedBoardTemplate(Engine::Scene& scene) {
    // The board keeps its size in every row height the lists give (220 to 290).
    constexpr float height = 240, pad = 20, buttonWidth = 210, boardSide = 192;
    Engine::SceneObject& root = scene.CreateObject("Saved game");
    Rect(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {960, height});
    auto& ground = root.AddComponent<Engine::Image>();
    ground.sprite = RoundedRectSprite(960, int(height), 28);
    ground.color = PanelStyle::surface;
    auto& entry = root.AddComponent<Chess::UI::LoadedBoardUI>();

    // Held at the middle of the left edge, so the 192 units of the board leave 14 above and below
    // even in a row 220 high.
    Engine::SceneObject& board =
        Pinned(scene, root, "Board", {0, 0.5f}, {0, 0.5f}, {boardSide, boardSide}, {pad, 0});
    Picture(board, SmallBoardTexture(), {1, 1, 1, 1});
    entry.figuresParent = &board;

    // The text keeps clear of 192 + 40 = 232 units on the left and 210 + 40 = 250 on the right. As
    // the lines are anchored to both sides, they take what is left: 478 units in a row 960 wide.
    const float textLeft = boardSide + 2 * pad, textRight = buttonWidth + 2 * pad;
    auto line = [&](const char* name, float top, float lineHeight, int size,
                    Engine::Rgba colour) -> Engine::Text& {
        Engine::SceneObject& o = scene.CreateObject(name, &root);
        Rect(o).Set({0, 1}, {1, 1}, {0, 1}, {-(textLeft + textRight), lineHeight}, {textLeft, -top});
        return Caption(o, size, colour, TextAlignment::MiddleLeft);
    };
    // Measured from the top, the lines cover 20 to 90, 98 to 154 and 158 to 214, so they also fit
    // the lowest row of 220.
    entry.nameText = &line("Name", pad, 70, 44, PanelStyle::text);
    entry.opponentText = &line("Opponent", pad + 78, 56, 36, PanelStyle::mutedText);
    entry.movesText = &line("Moves", pad + 138, 56, 36, PanelStyle::mutedText);

    // Two buttons and a gap of 24 share the height inside the padding: (240 - 40 - 24) / 2 = 88.
    // Delete then starts at 20 + 88 + 24 = 132.
    const float buttonHeight = (height - 2 * pad - 24) * 0.5f;
    auto button = [&](const char* name, const char* word, bool accent, float top, auto onClick) {
        Engine::SceneObject& o =
            Pinned(scene, root, name, {1, 1}, {1, 1}, {buttonWidth, buttonHeight}, {-pad, -top});
        auto& face = o.AddComponent<Engine::Image>();
        face.sprite = RoundedRectSprite(int(buttonWidth), int(buttonHeight), 24);
        const Engine::Rgba colour = accent ? PanelStyle::accent : PanelStyle::control;
        face.color = colour;
        Pressable(o, face, colour).onClick.Subscribe(onClick);
        Engine::SceneObject& wordObject = scene.CreateObject("Word", &o);
        Rect(wordObject).Stretch();
        Caption(wordObject, 40, accent ? PanelStyle::onAccent : PanelStyle::text, TextAlignment::MiddleCenter)
            .text = word;
    };
    button("Resume", "Resume", true, pad, [&entry] { entry.OnSelect(); });
    button("Delete", "Delete", false, pad + buttonHeight + 24, [&entry] { entry.OnDelete(); });
    return root;
}

Engine::Quat PreviewCameraRotation() {
    // The direction is (0, -10.5, -10.4), so the camera looks down at about 45 degrees.
    return Engine::Rotation::LookRotation(PreviewCameraTarget - PreviewCameraEye);
}

Engine::SceneObject& BoardPreviewTemplate(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("Board preview");
    auto& preview = root.AddComponent<Chess::UI::BoardConfigOptionUI>();
    Engine::SceneObject& boardParent = scene.CreateObject("Board parent", &root);
    Engine::SceneObject& spot = scene.CreateObject("Camera spot", &root);
    // Set relative to the preview, so the camera's spot moves along with it when the preview is
    // placed in the row.
    spot.SetLocalPosition(PreviewCameraEye);
    spot.SetLocalRotation(PreviewCameraRotation());
    preview.boardParent = &boardParent;
    preview.cameraSpot = &spot;
    // Square 0 is a1 at +X, -Z, as on the game's board; the deal does not care which way it runs.
    preview.startPos = {3.5f, 0.0f, -3.5f};
    // Seven steps of one lead from 3.5 to -3.5 along X and from -3.5 to 3.5 along Z, which centres
    // the eight by eight squares on the preview.
    preview.delta = {-1.0f, 1.0f};
    return root;
}

} // namespace Content
