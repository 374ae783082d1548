#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {
class Graphics;
class Library;
}  // namespace rt

namespace rt::art {

struct Symbol;

/// The art of one stage's folder, or all the common art. Opening it only lists the names; each symbol is
/// parsed when it is first asked for.
class Pack {
public:
    /// An empty `stage` opens the common art.
    Pack(Library& library, const std::filesystem::path& artDir, std::string stage);
    ~Pack();

    const std::string& name() const { return stage_; }
    bool isStage() const { return !stage_.empty(); }
    Graphics& graphics() const;

    /// In this pack alone; null when there is none.
    const Symbol* find(std::string_view name);
    /// A reference written in this pack: "a|b" or "none". `preferred` is searched first. Throws when nothing
    /// answers.
    const Symbol* resolve(std::string_view reference, const std::string& place, Pack* preferred = nullptr);
    /// Keeps a symbol for as long as the library lives.
    const Symbol& keep(Symbol symbol);
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::string place;
        std::function<Symbol()> parse;
        const Symbol* symbol = nullptr;
        bool isParsing = false;
    };

    void add(const std::string& name, const std::string& place, std::function<Symbol()> parse);
    void listSymbols(const std::string& file, const std::string& text);
    void listDrawings(const std::string& file, std::string text);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using Answers = std::unordered_map<std::string, const Symbol*, NameHash, std::equal_to<>>;

    Library& library_;
    std::string stage_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::unique_ptr<Symbol>> symbols_;
    /// What references have resolved to, by the pack searched first. What is listed never changes, so neither
    /// does an answer; a reference that fails is tried again.
    std::map<const Pack*, Answers> resolved_;
};

}  // namespace rt::art
