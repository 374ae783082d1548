/*
 * Carries a service's calls and event subscriptions to a native plug-in over a shared handle,
 * which is null when there is no connection. The `ask` methods go through `call` and turn an
 * answer of an unexpected type into false, 0 or "". Event data stays JSON text and is parsed anew
 * by each `field` or `list`, where malformed text counts as holding nothing.
 */
#include "game/system/Utils/PluginLink.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/system/Utils/Json.h"
#include "runtime/Player.h"

namespace game {

namespace {

// Null stands for three cases alike: text that cannot be parsed, a top-level value that is no
// object, and a missing key.
nlohmann::json valueIn(const std::string& objectText, const std::string& key) {
    try {
        const auto object = parseJson(objectText);
        return object.contains(key) ? object[key] : nlohmann::json();
    } catch (const std::exception&) {
        return {};
    }
}

std::string textOf(const nlohmann::json& value) {
    if (value.is_null()) return "";
    // A string comes out without quotes; anything else is printed as JSON, so 5 gives "5" and true
    // gives "true".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

template <class T>
T resultAs(const rt::PluginValue& result) {
    // Nothing is converted: a number given where a bool is asked for counts as no answer.
    const T* value = std::get_if<T>(&result);
    return value ? *value : T();
}

}  // namespace

std::string PluginEvent::field(const std::string& key) const {
    return textOf(valueIn(data, key));
}

std::vector<std::string> PluginEvent::list(const std::string& key) const {
    std::vector<std::string> texts;
    // A null has no items, so a missing key gives an empty list. A lone string or number is
    // visited once, as if it were a list of one.
    for (const auto& item : valueIn(data, key)) texts.push_back(textOf(item));
    return texts;
}

std::string PluginLink::versionOf(const std::string& id,
                                  const std::function<void(const std::string&)>& logError) {
    const auto version = rt::host().plugins.version(id);
    if (!version && logError) logError("getExtensionVersion() @ IOError: " + id + " is not installed.");
    return version.value_or("ERROR");
}

PluginLink PluginLink::require(const std::string& id) {
    const PluginLink link(id);
    if (!link.isOpen()) throw std::runtime_error("cannot open the plug-in " + id);
    return link;
}

PluginLink::PluginLink(const std::string& id) : plugin(rt::host().plugins.open(id)) {}

rt::PluginValue PluginLink::call(const std::string& name,
                                 const std::vector<rt::PluginValue>& arguments) const {
    return plugin ? plugin->call(name, arguments) : rt::PluginValue();
}

bool PluginLink::askBool(const std::string& name) const {
    return resultAs<bool>(call(name));
}

int PluginLink::askInt(const std::string& name) const {
    // Numbers arrive as doubles, and the cast drops the fraction: 2.9 gives 2.
    return static_cast<int>(resultAs<double>(call(name)));
}

std::string PluginLink::askText(const std::string& name) const {
    return resultAs<std::string>(call(name));
}

rt::Subscription PluginLink::listen(std::vector<std::string> types,
                                    std::function<void(const PluginEvent&)> handler) const {
    // Without a plug-in the caller gets an empty subscription and can keep it like a real one.
    if (!plugin) return {};
    return plugin->status.subscribe([types = std::move(types), handler = std::move(handler)](
                                        const std::string& type, const std::string& data) {
        if (types.empty() || std::ranges::count(types, type) > 0) handler({type, data});
    });
}

}  // namespace game
