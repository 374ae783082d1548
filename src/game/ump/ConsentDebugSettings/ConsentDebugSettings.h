#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ump/Codes.h"

namespace game::ump {

/// Makes test devices behave as if they were somewhere else.
struct ConsentDebugSettings {
    std::optional<int> debugGeography;
    std::vector<std::string> testDeviceHashedIds;
};

class ConsentDebugSettingsBuilder {
public:
    ConsentDebugSettingsBuilder& addTestDeviceHashedId(std::string id) {
        settings.testDeviceHashedIds.push_back(std::move(id));
        return *this;
    }
    /// A text that is no `DebugGeography` changes nothing.
    ConsentDebugSettingsBuilder& setDebugGeography(const std::string& geography) {
        for (int number = 0; number < std::ssize(DebugGeography::ALL); ++number) {
            if (geography == DebugGeography::ALL[number]) settings.debugGeography = number;
        }
        return *this;
    }
    const ConsentDebugSettings& build() const { return settings; }

private:
    ConsentDebugSettings settings;
};

}  // namespace game::ump
