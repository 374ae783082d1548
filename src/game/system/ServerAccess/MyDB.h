#pragma once

#include "runtime/Signal.h"
#include "runtime/host/Http.h"

#include <memory>

namespace game {

class BaseSharedObject;

/// Tells the app server once that the game was installed, and then once a day that it was started.
/// A ping that fails is dropped silently, and the next start sends it again.
class MyDB {
public:
    /// Sends the ping that is due, if any. The store must outlive this object.
    void _install(BaseSharedObject& store);

private:
    void finish();

    bool busy = false;
    std::unique_ptr<rt::HttpCall> loader;
    rt::Subscription timeout;
};

}  // namespace game
