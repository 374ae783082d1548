/*
 * Keeps one loader per file name; clearing empties the texts but leaves the names, so a later
 * lookup gives "" instead of throwing.
 */
#include "game/system/Text/TextManager.h"

namespace game {

void TextManager::addFile(const std::string& fileName) {
    // The loader is built before the map changes, so a failed load leaves an earlier text in
    // place.
    textLoaderArr.insert_or_assign(fileName, TextLoader(fileName));
}

const std::string& TextManager::getLoadText(const std::string& fileName) const {
    return textLoaderArr.at(fileName).getText();
}

void TextManager::clearAllText() {
    for (auto& [fileName, loader] : textLoaderArr) loader.clearText();
}

}  // namespace game
