#pragma once

#include <string>
#include <string_view>

#include "corvale/core/BaseClass.h"
#include "corvale/core/IDisposable.h"
#include "game/system/SaveData/SaveValue.h"

namespace game {

class Main;

/// The base of the app's services: a link to `Main`, the active and disposed flags, and the save store.
class SystemBaseClass : public corvale::BaseClass, public corvale::IDisposable {
public:
    explicit SystemBaseClass(std::string logName, bool enableDebugLog = false,
                             corvale::ILogger* mirror = nullptr);

    void exit() override;
    void onActivate() override;
    void onDeactivate() override;
    /// Drops the link to `Main`. Subclasses release their listeners, timers and requests here.
    void dispose() override;

protected:
    // These three need the link to `Main`.

    /// The default stands in for a missing key and for a null.
    SaveValue getFromDB(std::string_view key, SaveValue defaultValue = {}) const;
    void setForDB(std::string_view key, SaveValue value, bool flush = false);
    void flushDB();

    Main* main;  ///< Null after `dispose`.
    bool isDisposed = false;
    bool isSupportedPlatform = true;  ///< False where the service's plug-in is lacking.
};

}  // namespace game
