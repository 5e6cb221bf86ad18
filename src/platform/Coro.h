#pragma once
// g++ ships <coroutine>; the libc++ of older emscripten only <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
