#pragma once

#include <string>
#include <string_view>

namespace corvale {

/// The versions that the host reports.
class AppUtil {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    /// The app's version; empty when it is not known.
    static std::string getAppVerFromManifest();
    /// The runtime's version; "0" when it is not known.
    static std::string getAirVerFromManifest();
};

}  // namespace corvale
