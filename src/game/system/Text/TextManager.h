#pragma once

#include "game/system/Text/TextLoader.h"

#include <map>
#include <string>

namespace game {

/// The texts of the data files, by file name.
class TextManager {
public:
    /// Loads the file, replacing an earlier text of that name. Throws as TextLoader does.
    void addFile(const std::string& fileName);
    /// The name must have been given to addFile.
    const std::string& getLoadText(const std::string& fileName) const;
    void clearAllText();

private:
    std::map<std::string, TextLoader> textLoaderArr;
};

}  // namespace game
