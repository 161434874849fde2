#pragma once

#include "content/game/GamePanelsIcons.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/util/Math.h"

#include <functional>
#include <string>

namespace Content {

// Builds the widgets of one panel variant. Every rectangle is given where it lies on the variant's
// own canvas (its reference size, y up); the builder turns it into anchors: widgets directly on the
// canvas hold to the canvas edges nearest to them, so a taller or wider screen than the variant's
// moves them out with its edges, and widgets inside another one keep their place in it.
class PanelWidgets {
public:
    struct Box {
        Engine::SceneObject* object;
        Engine::Rect rect;
        bool isCanvas = false;
    };

    PanelWidgets(Engine::Scene& scene, Engine::Vec2 canvasSize, float textScale)
        : scene(scene), canvasSize(canvasSize), textScale(textScale) {}

    Box Canvas(Engine::SceneObject& canvasObject) const;

    // A child of the canvas itself, or of another widget.
    Box Place(const Box& parent, const std::string& name, Engine::Rect rect) const;
    // A child filling its parent, whatever size the parent takes.
    Box Fill(const Box& parent, const std::string& name) const;

    // Paints the box: a flat colour, rounded by `radius` canvas units. A ground that takes presses
    // keeps them from the board behind it.
    Engine::Image& Paint(const Box& box, Engine::Rgba colour, int radius, bool takesPresses) const;
    Engine::Text& Label(const Box& parent, const std::string& name, Engine::Rect rect, std::string text,
                        int size, Engine::Rgba colour, Engine::TextAlignment alignment) const;
    Engine::Image& Icon(const Box& parent, const std::string& name, Engine::Rect rect, PanelIcon icon,
                        Engine::Rgba colour) const;

    // A button showing an icon over a short word; the icon image is returned through `iconOut`.
    Engine::Button& IconButton(const Box& parent, const std::string& name, Engine::Rect rect, PanelIcon icon,
                               const std::string& word, std::function<void()> onClick,
                               Engine::Image** iconOut = nullptr) const;
    // A button showing a word, in the accent colour for the action a card offers.
    Engine::Button& WordButton(const Box& parent, const std::string& name, Engine::Rect rect,
                               const std::string& word, bool accent, std::function<void()> onClick) const;

    // A large button: a picture on the left, a title and an optional line under it. The picture's image
    // is returned through `pictureOut`.
    Box CardButton(const Box& parent, const std::string& name, Engine::Rect rect, Engine::TexturePtr picture,
                   const std::string& title, const std::string& line, std::function<void()> onClick,
                   Engine::Image** pictureOut = nullptr) const;

    int TextSize(float phoneSize) const;
    float Scaled(float phoneUnits) const { return phoneUnits * textScale; }

private:
    Engine::Button& MakeButton(const Box& box, Engine::Rgba face, std::function<void()> onClick) const;

    Engine::Scene& scene;
    Engine::Vec2 canvasSize;
    float textScale;
};

} // namespace Content
