/*
 * Derives the platform, system version and model from the text with which the host describes the
 * device. osName() is the base of the other answers: it picks the platform, which decides where
 * the version stands in the text and which model family is looked for. These answers are worked
 * out afresh on each call, while the display model is kept for the run. INFO() gathers them into
 * one report.
 */
#include "corvale/utility/Device.h"

#include "corvale/core/Log.h"
#include "corvale/utility/IosHardware.h"
#include "corvale/utility/Str.h"
#include "runtime/Player.h"
#include "runtime/host/System.h"

#include <algorithm>

namespace corvale {
namespace {

constexpr const char* UNKNOWN_VERSION = "-1";

rt::DeviceInfo device() {
    return rt::host().system.device();
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

/// The first piece of the text that reads: the family, digits, a comma, digits.
std::optional<std::string_view> findIdentifier(std::string_view text, std::string_view family) {
    // Gives the index after a run of digits, or the text's size when the digits reach its end,
    // which keeps the substr() calls below in range.
    const auto skipDigits = [text](std::size_t at) {
        return std::min(text.find_first_not_of("0123456789", at), text.size());
    };
    // The family name may occur earlier without a number. In "iPhone OS 17.4 iPhone15,3" the first
    // hit is followed by a space, so the search moves on and returns "iPhone15,3". The result is a
    // view into the text.
    for (auto start = text.find(family); start != text.npos; start = text.find(family, start + 1)) {
        if (const auto comma = skipDigits(start + family.size()); text.substr(comma).starts_with(',')) {
            return text.substr(start, skipDigits(comma + 1) - start);
        }
    }
    return std::nullopt;
}

/// Lines of "label : value" with their colons aligned.
std::string alignedLines(std::initializer_list<std::pair<std::string, std::string>> lines) {
    std::size_t width = 0;
    for (const auto& line : lines) {
        width = std::max(width, line.first.size());
    }
    std::string text;
    for (const auto& [label, value] : lines) {
        // Labels are padded to the longest one: beside "osVersion", "osName" gets three extra
        // spaces.
        text += "  " + label + std::string(width - label.size(), ' ') + " : " + value + "\n";
    }
    return text;
}

}  // namespace

std::string_view Device::osName() {
    const rt::DeviceInfo info = device();
    // The mobile platforms are recognised by the manufacturer field, Windows by the os field.
    if (contains(info.manufacturer, "iOS")) {
        return OS_IOS;
    }
    if (contains(info.manufacturer, "Android")) {
        return OS_ANDROID;
    }
    return contains(info.os, "Windows") ? OS_WINDOWS : OS_OTHER;
}

std::string Device::osVersion() {
    if (!isIos() && !isWindows()) {
        return UNKNOWN_VERSION;
    }
    // "iPhone OS 17.4", but "iPadOS 17.4" and "Windows 11".
    const std::size_t index = isIos() && !isIpad() ? 2 : 1;
    const auto words = Str::split(device().os, " ");
    // Too few words, such as a bare "Windows" where index 1 is wanted, are logged and answered
    // like an unsupported platform.
    if (index >= words.size()) {
        Log::logError("Device", "OS バージョンの取得に失敗。");
        Log::logError("Device", device().os);
        return UNKNOWN_VERSION;
    }
    return words[index];
}

bool Device::isIpad() {
    return isIos() && contains(device().os, "iPadOS");
}

std::optional<std::string_view> Device::hardware() {
    if (!isIos()) {
        return std::nullopt;
    }
    // The identifier found is a view into this string, so it has to live through the lookup.
    const std::string description = device().os + " " + device().model;
    return IosHardware::find(findIdentifier(description, isIpad() ? "iPad" : "iPhone"));
}

bool Device::hasNotch() {
    // Off iOS there is no model, so the question is put for Unknown.
    return IosHardware::hasNotch(hardware().value_or(IosHardware::Unknown));
}

bool Device::hasDynamicIsland() {
    return IosHardware::hasDynamicIsland(hardware().value_or(IosHardware::Unknown));
}

DisplayInfo& Device::display() {
    // Created on the first call. reset() assigns to this same object, so references already handed
    // out stay valid but see the values from before setup().
    static DisplayInfo model;
    return model;
}

void Device::INFO() {
    const auto text = [](auto value) { return Str::format("{0}", value); };
    const rt::Rect safeArea = display().safeArea();
    // Each group ends in a line break and join() adds another, which leaves a blank line between
    // groups. Before the display's setup() the report is still written, with a warning from each
    // of the three display getters it reads.
    const std::vector<std::string> groups{
        alignedLines({{"osName", text(osName())}, {"osVersion", osVersion()}}),
        alignedLines({{"isAndroid", text(isAndroid())},
                      {"isIos", text(isIos())},
                      {"isIpad", text(isIpad())},
                      {"isWindows", text(isWindows())}}),
        alignedLines({{"hardware", text(hardware().value_or("null"))}}),
        alignedLines({{"os", device().os}, {"manufacturer", device().manufacturer}}),
        "[Display]\n" +
            alignedLines(
                {{"safeArea.width", text(safeArea.width)}, {"safeArea.height", text(safeArea.height)}}) +
            alignedLines({{"adjustTop", text(display().adjustTop())},
                          {"adjustBottom", text(display().adjustBottom())}}),
    };
    Log::print(Log::reportHeading("Device", VERSION) + Str::join(groups, "\n"));
}

}  // namespace corvale
