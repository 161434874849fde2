#pragma once

#include "content/menu/MenuPanelsLayout.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

#include <vector>

namespace Content {

// The menu panel variants, one template per layout of MenuPanelLayouts(), in that order.
std::vector<Engine::Template> MenuPanelTemplates();
Engine::Template MenuPanelTemplate(const MenuPanelLayout& layout);

// The tag of the Back button: a game's start hides it for the second before the game scene comes.
inline constexpr const char* LoadingTag = "Loading";

} // namespace Content
