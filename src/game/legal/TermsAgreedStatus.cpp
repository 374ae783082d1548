/*
 * Converts an agreement, a version and a time that may each be unset, between memory and JSON, and
 * tests it against a required version. Unset values are written as null, which reads back as
 * unset.
 */
#include "game/legal/TermsAgreedStatus.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "corvale/utility/Str.h"
#include "corvale/utility/Ver.h"

namespace game::legal {

TermsAgreedStatus TermsAgreedStatus::fromObject(const nlohmann::json& object) {
    if (!object.is_object()) throw std::runtime_error("the agreement is not an object");
    TermsAgreedStatus status;
    // A version that is not text is kept as its JSON text, so the number 2 becomes "2".
    if (const auto ver = object.value("agreedVer", nlohmann::json()); !ver.is_null())
        status.agreedVer_ = ver.is_string() ? ver.get<std::string>() : ver.dump();
    // Anything but an integer, taken as milliseconds, leaves the time unset without an error.
    if (const auto at = object.value("agreedAt", nlohmann::json()); at.is_number_integer())
        status.agreedAt_ = corvale::Date(std::chrono::milliseconds(at.get<std::int64_t>()));
    return status;
}

bool TermsAgreedStatus::hasAgreedTo(std::string_view ver) const {
    // Agreement to a newer version covers an older one; with no version stored the answer is
    // false.
    return agreedVer_ && corvale::Ver::compare(*agreedVer_, ver) >= 0;
}

nlohmann::json TermsAgreedStatus::toObject() const {
    nlohmann::json object{{"agreedAt", nullptr}, {"agreedVer", nullptr}};
    if (agreedAt_) object["agreedAt"] = agreedAt_->time_since_epoch().count();
    if (agreedVer_) object["agreedVer"] = *agreedVer_;
    return object;
}

std::string TermsAgreedStatus::toLogString() const {
    return "agreedVer: " + agreedVer_.value_or("null") +
           ", agreedAt: " + (agreedAt_ ? corvale::Str::dateFormat(*agreedAt_) : "null");
}

}  // namespace game::legal
