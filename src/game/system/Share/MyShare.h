#pragma once

#include <optional>

#include "game/system/PluginService.h"

namespace game {

/// Opens the system's share sheet, and keeps the app suspended while it is up.
class MyShare : public PluginService {
public:
    using Image = std::shared_ptr<const rt::Picture>;

    static constexpr const char* VERSION = "1.0.2";

    /// The keys are not used.
    explicit MyShare(const std::string& iosKey = {}, const std::string& androidKey = {},
                     bool enableDebugLog = false);

    /// Does nothing on a device without a share sheet.
    void shareStrImage(const std::string& msg, const Image& img = nullptr,
                       const std::optional<std::string>& url = std::nullopt);
    /// Does not suspend the app.
    void shareImage(const Image& img) const;
    /// Puts the app's name before the text and its link after it.
    void _send_for_image(const std::string& msg, const Image& img = nullptr);
    void _send_for_movie(const std::string& msg, const std::optional<std::string>& url = std::nullopt) const;

private:
    rt::Subscription sheetEvents;
};

}  // namespace game
