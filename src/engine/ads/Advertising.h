#pragma once

#include "engine/ads/AdService.h"

#include <memory>

namespace Engine {
class Runtime;
}

namespace Engine::Ads {

// The runtime's advert service: the front end installs one, a test installs its own; a runtime with
// none has no adverts.
class Advertising {
public:
    explicit Advertising(Runtime&) {}

    static Advertising& Of(Runtime& runtime);

    void Install(std::unique_ptr<AdService> service) { installed = std::move(service); }
    // Null when none is installed.
    AdService* Service() const { return installed.get(); }

private:
    std::unique_ptr<AdService> installed;
};

} // namespace Engine::Ads
