#pragma once

// The coroutine types the routines use. The web toolchain's libc++ (13) has them only as the
// Coroutines TS left them, in <experimental/coroutine>; every other build takes <coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::Coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace Engine::Coro
#else
#include <experimental/coroutine>
namespace Engine::Coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace Engine::Coro
#endif
