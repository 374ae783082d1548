#pragma once

#include "corvale/pop/Lang.h"
#include "runtime/display/Clip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvale {

/// The network-error dialog, drawn around its origin. It animates itself. After a retry press the owner
/// answers with close() or showRetryFailed().
class DefaultNetworkErrorPop : public rt::Clip {
public:
    static constexpr std::string_view VERSION = "1.2.0";

    /// Shared, because functions cannot be compared and removal goes by identity.
    using Function = std::shared_ptr<const std::function<void()>>;
    static Function makeFunction(std::function<void()> function) {
        return std::make_shared<const std::function<void()>>(std::move(function));
    }

    explicit DefaultNetworkErrorPop(std::string lang = Lang::JA);

    /// Only when closed.
    void open(double x = 0, double y = 0);
    /// Only when fully open. The dialog then leaves its container.
    void close();
    void showRetryFailed() { setRetrying(false); }
    bool isOpen() const { return state_ != State::Closed; }
    bool isRetrying() const { return isRetrying_; }

    void addOnOpenFunction(Function function) { onOpen_.push_back(std::move(function)); }
    void removeOnOpenFunction(Function function) { std::erase(onOpen_, function); }
    void addOnCloseFunction(Function function) { onClose_.push_back(std::move(function)); }
    void removeOnCloseFunction(Function function) { std::erase(onClose_, function); }
    void addOnRetryFunction(Function function) { onRetry_.push_back(std::move(function)); }
    void removeOnRetryFunction(Function function) { std::erase(onRetry_, function); }

    void dispose();

private:
    enum class State { Closed, Opening, Opened, Closing };

    void startAnimation(State state);
    void animate();
    void finishOpening();
    void finishClosing();
    void setRetrying(bool retrying);

    const rt::Ref<rt::Clip> contents_ = child("mc_contents");
    const rt::Ref<rt::Clip> closeBtn_ = contents_->child("mc_closeBtn");
    const rt::Ref<rt::Clip> retryBtn_ = contents_->child("mc_retryBtn");
    const rt::Ref<rt::Clip> popBase_ = contents_->child("popBase");
    const rt::Ref<rt::Clip> retrySpinner_ = contents_->child("mc_retrySpinner");

    std::string lang_;
    State state_ = State::Closed;
    bool isRetrying_ = false;
    std::vector<Function> onOpen_;
    std::vector<Function> onClose_;
    std::vector<Function> onRetry_;
    rt::Subscription animating_;
    std::vector<rt::Subscription> buttonListeners_;
};

}  // namespace corvale
