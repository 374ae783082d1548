/*
 * Finds art by name in one common pack and one pack for each folder under `stages`. Each lookup of
 * a single name ends in `find`, which tries the caller's pack, the common one and then the stages.
 * `stagePack` builds a stage's pack on first use and keeps it in `stages_`.
 */
#include "runtime/art/Library.h"

#include <algorithm>
#include <cctype>

#include "runtime/Error.h"
#include "runtime/art/Pack.h"
#include "runtime/art/Painter.h"

namespace rt {

Library::Library(Graphics& graphics, std::string artDir)
    : graphics_(graphics),
      artDir_(std::move(artDir)),
      common_(std::make_unique<art::Pack>(*this, artDir_, "")) {
    // With an error code, a missing `stages` folder gives an empty loop instead of an exception.
    // The null entries made here are the full list of tags, as `stagePack` adds none.
    std::error_code noStages;
    for (const auto& entry : std::filesystem::directory_iterator(artDir_ + "/stages", noStages)) {
        if (entry.is_directory()) stages_[entry.path().filename().string()];
    }
}

Library::~Library() = default;

art::Pack* Library::stagePack(std::string_view tag) {
    const auto found = stages_.find(tag);
    if (found == stages_.end()) return nullptr;
    if (!found->second) found->second = std::make_unique<art::Pack>(*this, artDir_, found->first);
    return found->second.get();
}

const art::Symbol* Library::find(std::string_view name, art::Pack* pack) {
    // A name with a slash is looked up in that stage alone, with no fallback to the common art.
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        art::Pack* stage = stagePack(name.substr(0, slash));
        return stage ? stage->find(name.substr(slash + 1)) : nullptr;
    }
    if (const art::Symbol* symbol = pack ? pack->find(name) : nullptr) return symbol;
    if (const art::Symbol* symbol = common_->find(name)) return symbol;

    // "ITEM_BMP_ROSE_1" tries the tags item, bmp and rose in turn and skips 1; the stage is still
    // asked for the whole name.
    for (const std::string_view word : art::split(name, '_')) {
        if (!std::ranges::all_of(word, [](unsigned char c) { return std::isupper(c); })) continue;
        std::string tag(word);
        for (char& c : tag) c = static_cast<char>(std::tolower(c));
        art::Pack* stage = stagePack(tag);
        if (const art::Symbol* symbol = stage ? stage->find(name) : nullptr) return symbol;
    }
    return nullptr;
}

const art::Symbol& Library::symbol(std::string_view name) {
    if (const art::Symbol* found = find(name)) return *found;
    throw ArtError("no file under " + artDir_ + " defines the symbol '" + std::string(name) + "'");
}

PicturePtr Library::picture(std::string_view name) {
    const art::Symbol& found = symbol(name);
    if (!found.picture) throw ArtError(found.describe() + " is not a picture");
    return art::pictureOf(found);
}

// Only an unknown name gives null; a symbol that is not a picture still throws.
PicturePtr Library::findPicture(std::string_view name) {
    if (has(name)) return picture(name);
    missed.notify(std::string(name));
    return nullptr;
}

std::vector<std::string> Library::names() {
    std::vector<std::string> names = common_->names();
    // Opening a pack here fills in a value but adds no key, so the walk over the map stays valid.
    for (const auto& [tag, unused] : stages_)
        std::ranges::move(stagePack(tag)->names(), std::back_inserter(names));
    return names;
}

}  // namespace rt
