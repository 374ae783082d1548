#pragma once

#include <string>

namespace game {

/// One data file of the install folder's "textfile", with LF line breaks and no blank ends.
class TextLoader {
public:
    /// Reads the file at once, so that no table can be parsed before its text is there.
    /// Throws std::runtime_error, naming the file, if it is unreadable or empty.
    explicit TextLoader(const std::string& fileName);

    const std::string& getText() const { return loadText; }
    void clearText() { loadText.clear(); }

private:
    std::string loadText;
};

}  // namespace game
