#pragma once

namespace Engine::Ads {

// One load in flight. Cancelling drops its completion: whatever it would have delivered is destroyed
// instead. Main thread only.
class AdLoad {
public:
    void Cancel() { cancelled = true; }
    bool IsCancelled() const { return cancelled; }

private:
    bool cancelled = false;
};

} // namespace Engine::Ads
