#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Signal.h"
#include "runtime/draw/Picture.h"

namespace rt {

class Graphics;

namespace art {
class Pack;
struct Symbol;
}  // namespace art

/// All art, by name. Files are parsed when one of their symbols is first needed, and a stage's folder is not
/// touched until a name with its tag is asked for. What is loaded never changes, so one library can serve
/// many games in turn. Broken art throws `ArtError`.
class Library {
public:
    Library(Graphics& graphics, std::string artDir);
    ~Library();

    bool has(std::string_view name) { return find(name) != nullptr; }
    /// Null, and a notice on `missed`, when there is no such picture. The same name gives the same object.
    PicturePtr findPicture(std::string_view name);
    /// Throws when there is no such picture.
    PicturePtr picture(std::string_view name);
    /// The game asked for art that does not exist, and went on without it.
    Signal<const std::string&> missed;

    // For the runtime and the tools.

    Graphics& graphics() const { return graphics_; }
    /// Looks in `pack` (when given), then in the common art. "tag/name" reaches into a stage's folder, and so
    /// does a name that holds the stage's tag in capitals ("ITEM_BMP_ROSE_1").
    const art::Symbol* find(std::string_view name, art::Pack* pack = nullptr);
    const art::Symbol& symbol(std::string_view name);
    /// Every symbol and drawing; those of a stage as "tag/name".
    std::vector<std::string> names();

private:
    art::Pack* stagePack(std::string_view tag);

    Graphics& graphics_;
    std::string artDir_;
    std::unique_ptr<art::Pack> common_;
    std::map<std::string, std::unique_ptr<art::Pack>, std::less<>> stages_;  ///< Null until opened.
};

}  // namespace rt
