/*
 * Turns rectangles in canvas coordinates into scene objects and puts images, text and buttons on
 * them. A Box carries an object together with its designed rectangle, and the builders work out a
 * child's offset from its parent's Box, so parents are made before their children. Place settles
 * the position, Paint, Label, Icon and MakeButton add the components, and the larger buttons
 * combine these.
 */
#include "content/game/GamePanelsWidgets.h"

#include "content/game/GamePanelsLayout.h"
#include "content/game/GamePanelsStyle.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PressTint.h"

#include <algorithm>
#include <cmath>

namespace Content {

namespace {

// One axis of a widget on the canvas: a widget spanning nearly the whole axis stretches with it;
// others hold to the nearer end, or to the middle when they lie in the middle third.
void AnchorAxis(float start, float length, float total, float& anchorMin, float& anchorMax, float& position,
                float& sizeDelta) {
    // From nine tenths of the axis on, the size is kept as a difference from the canvas: start 24
    // and length 1032 on 1080 give a sizeDelta of -48 and position 0, so the 24-unit margins stay
    // on a wider screen.
    if (length >= 0.9f * total) {
        anchorMin = 0.0f;
        anchorMax = 1.0f;
        sizeDelta = length - total;
        position = start + length * 0.5f - total * 0.5f;
        return;
    }
    const float centre = start + length * 0.5f;
    // The widget's centre decides, and one exactly on a third counts as middle. On 1080, a widget
    // 140 wide at 916 has its centre at 986, past 720, so it anchors at 1 with position -94,
    // measured back from the far edge.
    const float anchor = centre < total / 3.0f ? 0.0f : centre > total * 2.0f / 3.0f ? 1.0f : 0.5f;
    anchorMin = anchorMax = anchor;
    sizeDelta = length;
    position = centre - anchor * total;
}

} // namespace

// The canvas flag set here is what makes Place choose edge anchors; boxes from Place and Fill
// leave it false.
PanelWidgets::Box PanelWidgets::Canvas(Engine::SceneObject& canvasObject) const {
    return {&canvasObject, {0.0f, 0.0f, canvasSize.x, canvasSize.y}, true};
}

PanelWidgets::Box PanelWidgets::Place(const Box& parent, const std::string& name, Engine::Rect rect) const {
    Engine::SceneObject& o = scene.CreateObject(name, parent.object);
    auto& t = o.AddComponent<Engine::RectTransform>();
    const Engine::Vec2 pivot{0.5f, 0.5f};
    if (parent.isCanvas) {
        Engine::Vec2 anchorMin, anchorMax, position, size;
        AnchorAxis(rect.x, rect.width, canvasSize.x, anchorMin.x, anchorMax.x, position.x, size.x);
        AnchorAxis(rect.y, rect.height, canvasSize.y, anchorMin.y, anchorMax.y, position.y, size.y);
        t.Set(anchorMin, anchorMax, pivot, size, position);
    } else {
        // Both rectangles are in canvas coordinates, so the difference of their centres is the
        // offset from the parent's middle.
        t.Set(pivot, pivot, pivot, rect.Size(), rect.Center() - parent.rect.Center());
    }
    return {&o, rect};
}

PanelWidgets::Box PanelWidgets::Fill(const Box& parent, const std::string& name) const {
    Engine::SceneObject& o = scene.CreateObject(name, parent.object);
    o.AddComponent<Engine::RectTransform>().Stretch();
    // The box keeps the parent's designed rectangle but not its canvas flag, so children placed in
    // a fill of the canvas hold to its centre, not to the nearest edges.
    return {&o, parent.rect};
}

Engine::Image& PanelWidgets::Paint(const Box& box, Engine::Rgba colour, int radius, bool takesPresses) const {
    auto& image = box.object->AddComponent<Engine::Image>();
    image.color = colour;
    image.raycastTarget = takesPresses;
    // The radius is in phone units and grows with textScale, 28 becoming 34 at 1.2. With radius 0
    // no sprite is set.
    if (radius > 0)
        image.sprite = RoundedRectSprite(int(std::lround(box.rect.width)), int(std::lround(box.rect.height)),
                                         int(std::lround(Scaled(float(radius)))));
    return image;
}

int PanelWidgets::TextSize(float phoneSize) const {
    // The floor applies after scaling: at 1.2 a size of 40 gives 48, while 28 gives 34 and is
    // raised to 36.
    return std::max(MinimumTextSize, int(std::lround(phoneSize * textScale)));
}

Engine::Text& PanelWidgets::Label(const Box& parent, const std::string& name, Engine::Rect rect,
                                  std::string text, int size, Engine::Rgba colour,
                                  Engine::TextAlignment alignment) const {
    const Box box = Place(parent, name, rect);
    auto& label = box.object->AddComponent<Engine::Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = colour;
    label.alignment = alignment;
    // Text lets presses through, so that they reach the button's face beneath it.
    label.raycastTarget = false;
    return label;
}

Engine::Image& PanelWidgets::Icon(const Box& parent, const std::string& name, Engine::Rect rect,
                                  PanelIcon icon, Engine::Rgba colour) const {
    const Box box = Place(parent, name, rect);
    auto& image = box.object->AddComponent<Engine::Image>();
    image.sprite = PanelIconTexture(icon);
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

Engine::Button& PanelWidgets::MakeButton(const Box& box, Engine::Rgba face,
                                         std::function<void()> onClick) const {
    Engine::Image& image = Paint(box, face, 28, true);
    auto& button = box.object->AddComponent<Engine::Button>();
    button.onClick.Subscribe(std::move(onClick));
    auto& tint = box.object->AddComponent<Chess::UI::PressTint>();
    tint.button = &button;
    tint.face = &image;
    tint.normal = face;
    tint.pressedShade = PanelStyle::pressedShade;
    return button;
}

Engine::Button& PanelWidgets::IconButton(const Box& parent, const std::string& name, Engine::Rect rect,
                                         PanelIcon icon, const std::string& word,
                                         std::function<void()> onClick, Engine::Image** iconOut) const {
    const Box box = Place(parent, name, rect);
    Engine::Button& button = MakeButton(box, PanelStyle::control, std::move(onClick));
    // The icon in the upper part, the word under it.
    const int wordSize = TextSize(36);
    const float wordHeight = float(wordSize) * 1.3f;
    const float bottom = rect.y + std::max(12.0f, rect.height * 0.08f);
    // The 16 is the 4 between word and icon plus 12 left free above. For a 180 by 200 button with
    // text size 36, the height allows 200 - 46.8 - 16 - 16 = 121.2 and the width 111.6, so the
    // width decides.
    const float iconSide = std::min(rect.height - wordHeight - (bottom - rect.y) - 16.0f, rect.width * 0.62f);
    const float iconBottom = bottom + wordHeight + 4.0f;
    const Engine::Rect iconRect{rect.x + (rect.width - iconSide) * 0.5f, iconBottom, iconSide, iconSide};
    Engine::Image& image = Icon(box, "Icon", iconRect, icon, PanelStyle::text);
    if (iconOut) *iconOut = &image;
    Label(box, "Word", {rect.x + 4, bottom, rect.width - 8, wordHeight}, word, wordSize, PanelStyle::text,
          Engine::TextAlignment::MiddleCenter);
    return button;
}

Engine::Button& PanelWidgets::WordButton(const Box& parent, const std::string& name, Engine::Rect rect,
                                         const std::string& word, bool accent,
                                         std::function<void()> onClick) const {
    const Box box = Place(parent, name, rect);
    Engine::Button& button =
        MakeButton(box, accent ? PanelStyle::accent : PanelStyle::control, std::move(onClick));
    Label(box, "Word", {rect.x + 12, rect.y + 8, rect.width - 24, rect.height - 16}, word, TextSize(40),
          accent ? PanelStyle::onAccent : PanelStyle::text, Engine::TextAlignment::MiddleCenter);
    return button;
}

PanelWidgets::Box PanelWidgets::CardButton(const Box& parent, const std::string& name, Engine::Rect rect,
                                           Engine::TexturePtr picture, const std::string& title,
                                           const std::string& line, std::function<void()> onClick,
                                           Engine::Image** pictureOut) const {
    const Box box = Place(parent, name, rect);
    MakeButton(box, PanelStyle::control, std::move(onClick));
    const float pad = Scaled(28);
    const float side = std::min(rect.height - 2 * pad, Scaled(180));
    const Box pictureBox =
        Place(box, "Picture", {rect.x + pad, rect.y + (rect.height - side) * 0.5f, side, side});
    auto& image = pictureBox.object->AddComponent<Engine::Image>();
    image.sprite = std::move(picture);
    // White leaves the picture its own colours, since this colour tints the sprite.
    image.color = {1, 1, 1, 1};
    image.raycastTarget = false;
    if (pictureOut) *pictureOut = &image;
    const float textX = rect.x + pad + side + Scaled(32), textWidth = rect.x + rect.width - pad - textX;
    const float titleHeight = float(TextSize(52)) * 1.4f, lineHeight = float(TextSize(36)) * 1.4f;
    const float block = titleHeight + (line.empty() ? 0.0f : lineHeight);
    // Centres title and line as one block: in a card 190 high at scale 1, 72.8 and 50.4 make
    // 123.2, which leaves 33.4 above and below. Without a line the title alone is centred.
    const float top = rect.y + (rect.height + block) * 0.5f;
    Label(box, "Title", {textX, top - titleHeight, textWidth, titleHeight}, title, TextSize(52),
          PanelStyle::text, Engine::TextAlignment::MiddleLeft);
    if (!line.empty())
        Label(box, "Line", {textX, top - block, textWidth, lineHeight}, line, TextSize(36),
              PanelStyle::mutedText, Engine::TextAlignment::MiddleLeft);
    return box;
}

} // namespace Content
