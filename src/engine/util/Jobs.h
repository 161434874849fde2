#pragma once

#include <future>
#include <utility>

namespace Engine {

// Starts a job (an asset, a house advert) on its own thread where there are threads, else runs it
// when its result is asked for. The browser build has no threads: there std::async would wait for
// one forever. A caller that polls the future must take std::future_status::deferred as ready.
template <typename Job>
auto StartJob(Job&& job) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    constexpr std::launch policy = std::launch::deferred;
#else
    constexpr std::launch policy = std::launch::async | std::launch::deferred;
#endif
    return std::async(policy, std::forward<Job>(job));
}

} // namespace Engine
