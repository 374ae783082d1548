#pragma once

#include <map>
#include <string>

namespace rt {

/// Values that belong to a deployment rather than to the game: hosts, ids, store links, keys.
class Settings {
public:
    std::string get(const std::string& key, const std::string& fallback = {}) const {
        const auto found = values_.find(key);
        return found == values_.end() ? fallback : found->second;
    }
    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace rt
