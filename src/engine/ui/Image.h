#pragma once

#include "engine/core/ShownRecord.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A picture (or, without a sprite, a plain rectangle) in its colour, stretched over its rectangle.
// It is shown while enabled.
class Image : public Graphic {
public:
    TexturePtr sprite;

    void RecordShown(ShownRecord& record) const override {
        Graphic::RecordShown(record);
        record.Add(sprite.get());
    }
};

} // namespace Engine
