/*
 * Converts usage events to a compact text for saving and back again. A leading "*" marks a unique
 * event and "#" a stage event, whose name is shortened: "Stage-Total-012-Clear" is saved as
 * "#T012C".
 */
#include "game/system/Analytics/MyAnalyticsEvent.h"

#include <string_view>
#include <utility>

namespace game {

namespace {

constexpr std::pair<std::string_view, std::string_view> ABBREVIATIONS[] = {
    {"Stage-First-", "F"}, {"Stage-Total-", "T"}, {"-Begin", "B"}, {"-Clear", "C"}};

bool replaceFirst(std::string& text, std::string_view pattern, std::string_view replacement) {
    const std::size_t at = text.find(pattern);
    if (at != text.npos) text.replace(at, pattern.size(), replacement);
    return at != text.npos;
}

std::string expanded(std::string name) {
    if (name.find("Stage-") != name.npos) return name;
    // "T012C" becomes "Stage-Total-012C" and then "Stage-Total-012-Clear". This works because no
    // inserted words contain the capital letter of a later entry.
    for (const auto& [words, letter] : ABBREVIATIONS) replaceFirst(name, letter, words);
    return name;
}

}  // namespace

MyAnalyticsEvent::MyAnalyticsEvent(std::string name, bool unique, bool stageEvent)
    : eventName(std::move(name)), shortName(eventName), isUnique(unique), isStageEvent(stageEvent) {
    if (!isStageEvent) return;
    for (const auto& [words, letter] : ABBREVIATIONS) replaceFirst(shortName, words, letter);
}

MyAnalyticsEvent MyAnalyticsEvent::createFrom(const std::string& text) {
    std::string name = text;
    if (replaceFirst(name, "*", "")) return {name, true};
    // The mark is already removed, so expanded() sees just the short name; a full name passes
    // through unchanged.
    if (replaceFirst(name, "#", "")) return {expanded(name), false, true};
    return {name, false};
}

std::string MyAnalyticsEvent::toString() const {
    if (isUnique) return "*" + eventName;
    return isStageEvent ? "#" + shortName : eventName;
}

std::string MyAnalyticsEvent::toLogString() const {
    return eventName + (isUnique ? "(Unique)" : isStageEvent ? "(Stage)" : "");
}

}  // namespace game
