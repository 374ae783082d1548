/*
 * Forwards attribution calls to a native plug-in through one instance made on demand. Until
 * `setup` succeeds, `context` is a closed link on which calls do nothing, so callers need no
 * platform check of their own.
 */
#include "game/tenjin/TenjinExtension.h"

#include "corvale/core/Log.h"
#include "corvale/utility/Device.h"

namespace game {

namespace {

constexpr const char* EXTENSION_ID = "jp.quillmarsh.Tenjin";
constexpr const char* LOG_TAG = "TenjinExtension";

// `reset` destroys the object, so a reference from `service` must not be kept across it.
std::unique_ptr<TenjinExtension> instance;

}  // namespace

TenjinExtension& TenjinExtension::service() {
    // The constructor is private, which rules out `make_unique` here.
    if (!instance) instance.reset(new TenjinExtension);
    return *instance;
}

void TenjinExtension::reset() {
    instance.reset();
}

bool TenjinExtension::isSupported() {
    return corvale::Device::isIos() || corvale::Device::isAndroid();
}

std::string TenjinExtension::extensionVersion() {
    return PluginLink::versionOf(EXTENSION_ID, [](const auto& why) { corvale::Log::logError(LOG_TAG, why); });
}

TenjinExtension::TenjinExtension() {
    if (!isSupported()) corvale::Log::logInfo(LOG_TAG, "Unsupported platform. All calls will be ignored.");
}

void TenjinExtension::setup(const std::string& apiKey) {
    // The platform test has to come before `require`, which throws where the plug-in is lacking.
    if (context.isOpen() || !isSupported()) return;
    const PluginLink opened = PluginLink::require(EXTENSION_ID);
    opened.call("QMRTenjinSetup", {apiKey});
    // Stored only after the setup call has returned: if opening or setup throws, the link stays
    // closed and `setup` can be called again.
    context = opened;
}

void TenjinExtension::eventWithNameAndValue(const std::string& name, int value) const {
    // The value travels as text, so 5 is sent as "5".
    context.call("QMRTenjinEventWithNameAndValue", {name, std::to_string(value)});
}

void TenjinExtension::updatePostbackConversionValue(int value, const std::string& coarseValue,
                                                    bool lockWindow) const {
    context.call("QMRTenjinUpdatePostbackConversionValue",
                 {static_cast<double>(value), coarseValue, lockWindow});
}

void TenjinExtension::setAppStoreType(const std::string& storeType) const {
    context.call("QMRTenjinSetAppStoreType", {storeType});
}

}  // namespace game
