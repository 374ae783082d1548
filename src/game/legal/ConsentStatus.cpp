/*
 * Keeps the agreement in memory and moves it to and from a JSON file. `load` overwrites the
 * members with what the file holds, and `agreeToLatestTerms` changes memory only, so `save` must
 * follow for the agreement to last. Both file operations catch standard exceptions and log them,
 * so a caller is not told of a failure.
 */
#include "game/legal/ConsentStatus.h"

#include <nlohmann/json.hpp>

#include "corvale/utility/FileUtil.h"
#include "corvale/utility/TimeUtil.h"
#include "game/system/Utils/Json.h"

namespace game::legal {

using corvale::FileUtil;
using corvale::Str;

void ConsentStatus::load() {
    logDebug("load()");
    try {
        readFile();
    } catch (const std::exception& error) {
        logError(Str::format("load() @ Error. \n{0}", error.what()));
    }
}

void ConsentStatus::readFile() {
    // Must precede the existence check, since a recovery can bring the file back.
    if (FileUtil::recoveryBackup(FILE_PATH)) logWarning("load() @ Backup file detected. Recovery performed.");
    if (!FileUtil::exists(FILE_PATH)) return;
    const std::string text = FileUtil::readText(FILE_PATH);
    if (text.empty()) return logWarning("load() @ Consent data not found.");

    const auto object = parseJson(text);
    // A missing key leaves its member unchanged. The version is stored before the terms are
    // parsed, so it stays replaced even if the terms then throw.
    if (object.contains("latestTermsVer")) latestTermsVer = object["latestTermsVer"].get<std::string>();
    if (object.contains("terms")) terms = TermsAgreedStatus::fromObject(object["terms"]);
    if (isEnabledDebugLog) logging("load");
}

void ConsentStatus::save() {
    logDebug("save()");
    try {
        FileUtil::safeWriteFile(FILE_PATH,
                                [this](const auto& file) { FileUtil::writeText(file, toObject().dump()); });
    } catch (const std::exception& error) {
        logError(Str::format("save() @ Write file failed. {0}", error.what()));
    }
    if (isEnabledDebugLog) logging("save");
}

void ConsentStatus::agreeToLatestTerms() {
    // Takes the version currently held, so call it after `load`, which may replace that version.
    terms = {latestTermsVer, corvale::TimeUtil::now()};
}

nlohmann::json ConsentStatus::toObject() const {
    return {{"latestTermsVer", latestTermsVer}, {"terms", terms.toObject()}};
}

void ConsentStatus::logging(std::string_view methodName) const {
    constexpr const char* FRAME = "----- ConsentStatus ---------------------------------------";
    logInfo(Str::format("{0}()\n{1}\nlatestTermsVer: {2}\nterms: {3}\n{1}", methodName, FRAME, latestTermsVer,
                        terms.toLogString()));
}

void ConsentStatus::DEBUG_deleteAll() {
    // Clears the agreement but keeps `latestTermsVer`, and writes at once.
    terms = {};
    save();
}

}  // namespace game::legal
