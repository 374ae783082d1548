#pragma once

#include <string>
#include <string_view>

#include "corvale/core/BaseClass.h"
#include "game/legal/TermsAgreedStatus.h"

namespace game::legal {

/// The record of the player's agreement to the terms of use: a JSON file of its own, apart from the save.
/// No error leaves it; a missing or broken file means that nothing is agreed.
class ConsentStatus : public corvale::BaseClass {
public:
    static constexpr const char* FILE_PATH = "295ff4d3dc7e71b95ce57b105274f0ec";

    explicit ConsentStatus(bool enableDebugLog = false, corvale::ILogger* mirror = nullptr)
        : BaseClass("ConsentStatus", enableDebugLog, mirror) {}

    void load();
    void save();
    /// Not saved by itself.
    void agreeToLatestTerms();
    bool isAgreedToLatestTerms() const { return terms.hasAgreedTo(latestTermsVer); }
    bool isAgreedToAnyTerms() const { return terms.hasAgreedAnyVer(); }
    nlohmann::json toObject() const;
    void logging(std::string_view methodName) const;
    void DEBUG_deleteAll();

private:
    void readFile();

    /// Year and month, then a serial. The file's own value replaces it, even an older one.
    std::string latestTermsVer = "202601.1";
    TermsAgreedStatus terms;
};

}  // namespace game::legal
