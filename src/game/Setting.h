#pragma once

#include <string>
#include <vector>

namespace game {

/// A value that a deployment may set; docs/settings.md describes each.
struct Setting {
    /// Of every setting there is.
    static std::vector<std::string> keys();

    /// An empty text counts as not set.
    bool isSet() const;
    std::string value() const;

    const char* key;
    const char* fallback = "";
};

namespace setting {

// Addresses under ".example" are those of the stand-in servers.
inline constexpr Setting domain{"domain", "app.quillmarsh.example"};
inline constexpr Setting webDomain{"webDomain", "www.quillmarsh.example"};
inline constexpr Setting pushDomain{"pushDomain", "push.quillmarsh.example"};
inline constexpr Setting probeURL{"probeURL", "https://probe.quillmarsh.example/"};
inline constexpr Setting adProbeURL{"adProbeURL", "https://probe.quillmarsh.example/"};
inline constexpr Setting adHostFragment{"adHostFragment"};
inline constexpr Setting appID{"appID", "604"};
inline constexpr Setting IosURL{"IosURL", "https://ios-store.example/porukane2"};
inline constexpr Setting AndroidURL{"AndroidURL", "https://android-store.example/porukane2"};
inline constexpr Setting officialAccountURL{"officialAccountURL"};
inline constexpr Setting tenjinApiKey{"tenjinApiKey"};
inline constexpr Setting messagingAppScheme{"messagingAppScheme", "line://"};
inline constexpr Setting microblogAppScheme{"microblogAppScheme", "twitter://"};
inline constexpr Setting messengerAppScheme{"messengerAppScheme", "fb-messenger://"};
inline constexpr Setting photoAppScheme{"photoAppScheme", "instagram://"};

}  // namespace setting
}  // namespace game
