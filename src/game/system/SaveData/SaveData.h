#pragma once

#include "game/system/SaveData/SaveValue.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace game {

/// Values by name: the working copy of the save store, and also one row of a query.
/// To remove a key from the save file, set it to `nullptr`.
class SaveData {
public:
    using Map = std::map<std::string, SaveValue, std::less<>>;

    SaveData() = default;
    SaveData(std::initializer_list<Map::value_type> entries) : values(entries) {}

    /// The value, or a missing one.
    const SaveValue& get(std::string_view key) const {
        static const SaveValue missing;
        const auto found = values.find(key);
        return found == values.end() ? missing : found->second;
    }
    /// The value, to set or to change in place.
    SaveValue& operator[](std::string_view key) { return values[std::string(key)]; }
    /// Whether anything was stored under the key, null included.
    bool has(std::string_view key) const { return !get(key).isMissing(); }
    /// Forgets the key for this run only: its row stays in the file.
    void erase(std::string_view key) { values.erase(std::string(key)); }

    bool empty() const { return values.empty(); }
    Map::const_iterator begin() const { return values.begin(); }
    Map::const_iterator end() const { return values.end(); }
    bool operator==(const SaveData&) const = default;

private:
    Map values;
};

}  // namespace game
