#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "engine/util/Math.h"
#include "game/management/LevelData.h"

#include <vector>

namespace Content {

// The menu's templates. The list items fill whatever cell their list gives them.
Engine::SceneObject& LevelOptionTemplate(Engine::Scene& scene);
Engine::SceneObject& LoadedBoardTemplate(Engine::Scene& scene);
Engine::SceneObject& LoadedBoardTileTemplate(Engine::Scene& scene);
// One board style preview: the board's parent at the origin and the camera's spot looking at it.
Engine::SceneObject& BoardPreviewTemplate(Engine::Scene& scene);

// Where a preview's camera spot stands and looks, relative to the preview: from the side (+Z) and
// above, so that the neighbouring previews along X stay out of view and a flight to one of them is a
// slide along the row.
inline constexpr Engine::Vec3 PreviewCameraEye{0.0f, 10.5f, 11.0f};
inline constexpr Engine::Vec3 PreviewCameraTarget{0.0f, 0.0f, 0.6f};
Engine::Quat PreviewCameraRotation();

// Levels 1 to 8 with the padlock while locked and the play mark once open.
std::vector<LevelData> MenuLevels();

// The side buttons' marks: the chosen side's and the other one's.
Engine::TexturePtr ChosenSideIcon();
Engine::TexturePtr NotChosenSideIcon();

// How long the unlock of a level tile plays: the shackle lifts, the lock fades, a ring glows.
inline constexpr float UnlockAnimationLength = 0.8f;

} // namespace Content
