#pragma once

#include "engine/render/Texture.h"

namespace Content {

// The game panel's pictures: white shapes on a transparent ground, tinted by the image that shows
// them. Drawn once on first use and shared by every panel variant.
enum class PanelIcon {
    Undo,
    Restart,
    View,
    SoundOn,
    SoundOff,
    Save,
    Menu,
    Quit,
    Disc,
    Ring,
    NextLevel,
    // The menu's: a padlock whole and in its two parts (it opens by lifting the shackle), a chosen
    // mark, the arrows of the board style chooser, play and delete.
    Lock,
    LockBody,
    LockShackle,
    Chosen,
    Previous,
    Next,
    Play,
    Delete
};

Engine::TexturePtr PanelIconTexture(PanelIcon icon);

// The sound switch's two pictures, for the game controller's settings.
Engine::TexturePtr SoundOnIcon();
Engine::TexturePtr SoundOffIcon();

// A filled rectangle with rounded corners, drawn at its size in canvas units so that the corners stay
// round when it is stretched over a widget of that size. White; the image tints it.
Engine::TexturePtr RoundedRectSprite(int width, int height, int radius);

} // namespace Content
