#pragma once

#include <string>

#include "runtime/art/Symbol.h"

namespace rt::art {

/// The lines of an art file that define one symbol.
struct SymbolText {
    std::string name;
    std::string file;
    int line;
    std::string yaml = {};
};

/// docs/art.md describes the format. Loads what the symbol refers to by a fixed name.
Symbol parseSymbol(Pack& pack, const SymbolText& text);

}  // namespace rt::art
