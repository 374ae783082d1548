// The two measurement plug-ins take every call and report to nobody.

#include "platform/standin/StandInPlugin.h"
#include "platform/standin/plugins/Plays.h"

namespace platform {

void playAnalytics(StandInPlugin& plugin) {
    plugin.constant("initialiseApp", true);
    plugin.constant("getOptions", std::string("{}"));
    // Answered with an empty value. It has to be listed, because StandInPlugin::call() throws for
    // a name it does not know.
    plugin.accept({"logEvent"});
}

void playAttribution(StandInPlugin& plugin) {
    // The one call here with a result to read; those below give an empty value.
    plugin.constant("QMRTenjinOptInOutUsingCMP", false);
    plugin.accept({"QMRTenjinSetup", "QMRTenjinDebugLogs", "QMRTenjinOptIn", "QMRTenjinOptOut",
                   "QMRTenjinConnect", "QMRTenjinEventWithValue", "QMRTenjinEventWithNameAndValue",
                   "QMRTenjinUpdatePostbackConversionValue", "QMRTenjinSetAppStoreType"});
}

}  // namespace platform
