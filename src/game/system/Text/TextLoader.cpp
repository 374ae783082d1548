/*
 * Reads a whole text asset in the constructor and evens out its line breaks, so a constructed
 * loader starts with a text that is not empty.
 */
#include "game/system/Text/TextLoader.h"

#include "corvale/utility/Str.h"
#include "runtime/Player.h"
#include "runtime/host/Files.h"

#include <stdexcept>

namespace game {

TextLoader::TextLoader(const std::string& fileName) {
    const rt::Files& files = rt::host().files;
    const std::string path = files.assetPath("textfile/" + fileName);

    loadText = corvale::Str::trimLineBreaks(corvale::Str::normalizeCRLF(files.read(path).value_or("")));
    // A failed read has become "" above, so this one check covers it as well as an empty file.
    if (loadText.empty()) throw std::runtime_error("データファイルを読み込めません: " + path);
}

}  // namespace game
