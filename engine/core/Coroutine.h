#pragma once
// The one place that includes the coroutine header: g++ 12 has <coroutine>; the older C++
// library of the web toolchain only has <experimental/coroutine>. Code names engine::co.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace engine::co
#endif
