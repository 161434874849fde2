#pragma once

#include "engine/core/ShownRecord.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace Engine {

// Where the lines sit inside the rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label; font size in canvas units. The front end lays out and rasterises the glyphs.
class Text : public Graphic {
public:
    Text() { color = Rgba{0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;

    void RecordShown(ShownRecord& record) const override {
        Graphic::RecordShown(record);
        record.Add(text);
        record.Add(fontSize);
        record.Add(alignment);
    }
};

} // namespace Engine
