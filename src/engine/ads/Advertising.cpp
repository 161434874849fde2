/*
 * Finds the runtime's one advert service holder through its Service lookup.
 */
#include "engine/ads/Advertising.h"

#include "engine/core/Runtime.h"

namespace Engine::Ads {

Advertising& Advertising::Of(Runtime& runtime) {
    return runtime.Service<Advertising>();
}

} // namespace Engine::Ads
