#pragma once

#include <functional>
#include <utility>

namespace game {

/// Calls a kept callback, if there is one. It is forgotten first, so that it may start the next request.
template <class... Args>
void callOnce(std::function<void(Args...)>& callback, Args... args) {
    if (const auto pending = std::exchange(callback, nullptr)) pending(args...);
}

}  // namespace game
