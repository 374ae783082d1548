/*
 * Holds the store names, as text constants, that `TenjinExtension::setAppStoreType` passes on to
 * the plug-in.
 */
#pragma once

namespace game {

struct TenjinAppStoreType {
    static constexpr const char* UNSPECIFIED = "unspecified";
    static constexpr const char* GOOGLEPLAY = "googleplay";
    static constexpr const char* AMAZON = "amazon";
    static constexpr const char* OTHER = "other";
};

}  // namespace game
