#pragma once

#include <string>

#include "game/system/Utils/PluginLink.h"

namespace game {

/// The bridge to the attribution plug-in. Calls before `setup` and after `dispose` are ignored.
class TenjinExtension {
public:
    /// Made on first use.
    static TenjinExtension& service();
    /// Forgets the instance, for the next game of this process.
    static void reset();
    static bool isSupported();
    static std::string extensionVersion();

    /// Does nothing when set up already. Throws `std::runtime_error` when the plug-in cannot be opened.
    void setup(const std::string& apiKey);
    void dispose() { context = {}; }

    void debugLogs() const { context.call("QMRTenjinDebugLogs"); }
    void connect() const { context.call("QMRTenjinConnect"); }
    void optIn() const { context.call("QMRTenjinOptIn"); }
    void optOut() const { context.call("QMRTenjinOptOut"); }
    bool optInOutUsingCMP() const { return context.askBool("QMRTenjinOptInOutUsingCMP"); }
    /// The plug-in does call it "WithValue".
    void eventWithName(const std::string& name) const { context.call("QMRTenjinEventWithValue", {name}); }
    void eventWithNameAndValue(const std::string& name, int value) const;
    void updatePostbackConversionValue(int value, const std::string& coarseValue = "medium",
                                       bool lockWindow = false) const;
    /// Takes a `TenjinAppStoreType`.
    void setAppStoreType(const std::string& storeType) const;

private:
    TenjinExtension();

    PluginLink context;
};

}  // namespace game
