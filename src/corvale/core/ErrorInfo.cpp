/*
 * Builds error reports and turns them into JSON text. The factories differ only in the level they
 * pass to the constructor, which copies the payload; toJSONString() then joins it with the stored
 * and derived fields.
 */
#include "corvale/core/ErrorInfo.h"

#include <nlohmann/json.hpp>

namespace corvale {

using nlohmann::json;

// The payload is copied to the heap once, so the caller may change its own afterwards.
ErrorInfo::ErrorInfo(std::string className, std::string methodName, const json& data, int level)
    : level_(level),
      className_(std::move(className)),
      methodName_(std::move(methodName)),
      data_(std::make_shared<const json>(data)) {}

ErrorInfo ErrorInfo::makeDebug(std::string className, std::string methodName, const json& data) {
    return {std::move(className), std::move(methodName), data, LogLevel::DEBUG};
}

ErrorInfo ErrorInfo::makeError(std::string className, std::string methodName, const json& data) {
    return {std::move(className), std::move(methodName), data, LogLevel::ERROR};
}

ErrorInfo ErrorInfo::makeAlert(std::string className, std::string methodName, const json& data) {
    return {std::move(className), std::move(methodName), data, LogLevel::ALERT};
}

// The result is a single line, since an indent of -1 means no pretty printing. Invalid UTF-8
// becomes the replacement character, where the default handler would throw.
std::string ErrorInfo::toJSONString() const {
    const json report{{"level", level_},           {"levelCode", levelCode()}, {"className", className_},
                      {"methodName", methodName_}, {"eventName", eventName()}, {"data", *data_}};
    // A payload may quote a broken server reply, and reporting an error must not raise another.
    return report.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace corvale
