#pragma once

#include <chrono>

namespace corvale {

/// A moment on the wall clock. TimeUtil::now() gives the present one.
using Date = std::chrono::sys_time<std::chrono::milliseconds>;

}  // namespace corvale
