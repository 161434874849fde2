#pragma once

#include "game/ui/responsive/IPanelVariant.h"

namespace Chess::UI::Responsive {

// A panel variant with its widget record T.
template <typename T>
class ISizeUI : public IPanelVariant {
public:
    virtual T& Data() = 0;
    // Shows the variant, taking over the state of the variant shown before, or starting from the
    // initial state when there was none (nullptr).
    virtual void OnActivated(const T* oldData) = 0;
};

} // namespace Chess::UI::Responsive
