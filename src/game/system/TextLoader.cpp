/*
 * Reads a text asset in the constructor and keeps it with its line breaks normalized and trimmed.
 */
#include "game/system/TextLoader.h"

#include "corvale/utility/Str.h"
#include "runtime/Player.h"
#include "runtime/host/Files.h"

#include <stdexcept>

namespace game {

TextLoader::TextLoader(const std::string& fileName) {
    const rt::Files& files = rt::host().files;
    const std::string path = files.assetPath("textfile/" + fileName);
    const auto bytes = files.read(path);
    // Tests only whether the read succeeded; the length of the text plays no part.
    if (!bytes) throw std::runtime_error("データファイルを読み込めません: " + path);
    loadText = corvale::Str::trimLineBreaks(corvale::Str::normalizeCRLF(*bytes));
}

}  // namespace game
