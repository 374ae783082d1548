#pragma once

#include <memory>
#include <utility>

namespace rt {

template <class T>
using Ref = std::shared_ptr<T>;

namespace detail {
void destroyLater(void* object, void (*destroy)(void*));
}

/// Builds a shared object whose destruction waits for the end of the running tick or event, so that it may
/// be let go of while its own code is on the stack. Display objects must be built this way.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...), [](T* object) {
        detail::destroyLater(object, [](void* doomed) { delete static_cast<T*>(doomed); });
    });
}

}  // namespace rt
