/*
 * Dispatches plug-in calls through a table from name to handler, and sends events back through the
 * player's timer. The other ways to register a call all end in answer(), so the last registration
 * of a name wins. Small values that must survive a run are kept as one file per key in the storage
 * folder.
 */
#include "platform/standin/StandInPlugin.h"

#include <stdexcept>

#include "runtime/Player.h"
#include "runtime/host/Files.h"
#include "runtime/host/System.h"

namespace platform {
namespace {

std::string memoryFile(const std::string& key) {
    return rt::host().files.storagePath("phone/" + key);
}

}  // namespace

rt::PluginValue StandInPlugin::call(const std::string& name, const Arguments& arguments) {
    called.notify(name, arguments);
    const auto handler = handlers_.find(name);
    // A name that was never registered is an error, which is why calls without effect have to be
    // listed with accept(). Listeners of called have heard of it by then.
    if (handler == handlers_.end()) throw std::runtime_error("the plug-in has no call " + name);
    return handler->second(arguments);
}

void StandInPlugin::constant(const std::string& name, rt::PluginValue result) {
    answer(name, [result = std::move(result)](const Arguments&) { return result; });
}

void StandInPlugin::on(const std::string& name, std::function<void(const Arguments&)> action) {
    answer(name, [action = std::move(action)](const Arguments& arguments) {
        action(arguments);
        return rt::PluginValue();
    });
}

void StandInPlugin::accept(const std::vector<std::string>& names) {
    for (const std::string& name : names) constant(name, {});
}

void StandInPlugin::send(std::string code, std::string data) {
    // Clears out subscriptions that are no longer active, so that the list does not grow with each
    // event sent.
    std::erase_if(events_, [](const rt::Subscription& timer) { return !timer; });
    events_.push_back(rt::player().after(
        1, [this, code = std::move(code), data = std::move(data)] { status.notify(code, data); }));
}

std::string recall(const std::string& key) {
    // A file that cannot be read gives the same result as an empty one, so remembering "" amounts
    // to forgetting.
    return rt::host().files.read(memoryFile(key)).value_or("");
}

void remember(const std::string& key, const std::string& value) {
    // A failed write is only logged; the caller is not told, and a later recall() may not give
    // this value.
    if (!rt::host().files.write(memoryFile(key), value))
        rt::host().system.log("Cannot write " + memoryFile(key));
}

}  // namespace platform
