#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "corvale/core/Date.h"

namespace game::legal {

/// Which version of the terms was agreed to, and when. Both are absent before the first agreement.
class TermsAgreedStatus {
public:
    TermsAgreedStatus() = default;
    TermsAgreedStatus(std::optional<std::string> agreedVer, std::optional<corvale::Date> agreedAt)
        : agreedVer_(std::move(agreedVer)), agreedAt_(agreedAt) {}
    /// Throws unless given a JSON object.
    static TermsAgreedStatus fromObject(const nlohmann::json& object);

    const std::optional<std::string>& agreedVer() const { return agreedVer_; }
    std::optional<corvale::Date> agreedAt() const { return agreedAt_; }
    /// Agreeing to a version covers every older one.
    bool hasAgreedTo(std::string_view ver) const;
    bool hasAgreedAnyVer() const { return agreedVer_.has_value(); }
    nlohmann::json toObject() const;
    std::string toLogString() const;

private:
    std::optional<std::string> agreedVer_;
    std::optional<corvale::Date> agreedAt_;
};

}  // namespace game::legal
