#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/Signal.h"

namespace game {

/// Sends each event to those who listen to its `type`. A listener may destroy the dispatcher.
template <class Event>
class EventDispatcher {
public:
    rt::Subscription addEventListener(const std::string& type, std::function<void(const Event&)> listener) {
        Channel& channel = channels[type];
        return channel.signal.subscribe([presence = channel.listeners, listener = std::move(listener)](
                                            const Event& event) { listener(event); });
    }
    static void removeEventListener(rt::Subscription& listener) { listener.reset(); }

    void dispatchEvent(const Event& event) const {
        if (const auto channel = channels.find(event.type); channel != channels.end())
            channel->second.signal.notify(event);
    }
    bool hasEventListener(const std::string& type) const {
        const auto channel = channels.find(type);
        return channel != channels.end() && channel->second.listeners.use_count() > 1;
    }
    /// Events do not bubble, so this asks the same.
    bool willTrigger(const std::string& type) const { return hasEventListener(type); }

private:
    struct Channel {
        rt::Signal<const Event&> signal;
        std::shared_ptr<char> listeners = std::make_shared<char>();  ///< Each of them holds a share.
    };

    std::map<std::string, Channel> channels;
};

}  // namespace game
