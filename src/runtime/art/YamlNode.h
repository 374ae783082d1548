#pragma once

#include <yaml-cpp/yaml.h>

#include <string>
#include <vector>

#include "runtime/art/Timeline.h"

namespace rt::art {

/// A value of an art file that knows where it stands. Asking for the wrong kind of value throws `ArtError`.
class YamlNode {
public:
    /// Parses a piece of `file` that starts at `firstLine`.
    static YamlNode parse(const std::string& yaml, const std::string& file, int firstLine);

    /// The name it has in its map.
    const std::string& key() const { return key_; }
    std::string place() const { return file_ + ":" + std::to_string(line_); }
    [[noreturn]] void fail(const std::string& message) const;

    bool isScalar() const { return node_.IsScalar(); }
    /// The entries of a map in the order written, repeated keys included.
    std::vector<YamlNode> entries() const;
    std::optional<YamlNode> find(std::string_view key) const;
    /// The items of a list; a single value is a list of one.
    std::vector<YamlNode> items() const;

    /// A list reads as its items with spaces between.
    std::string text() const;
    Template pattern() const { return {text(), place()}; }
    Number number() const;
    int integer() const;
    /// `count` numbers, or up to `extra` more: a list, or "{name}" for a parameter that holds one.
    std::vector<Number> numbers(std::size_t count, std::size_t extra = 0) const;
    /// "12", "12-30" or "12-".
    Span span(std::string_view text) const;

private:
    YamlNode(YAML::Node node, std::string key, std::string file, int firstLine, int line, int depth);
    YamlNode descend(const YAML::Node& node, std::string key, const YAML::Mark& mark) const;

    YAML::Node node_;
    std::string key_;
    std::string file_;
    int firstLine_;
    int line_;
    int depth_;  ///< Only an alias inside its own anchor makes it large.
};

}  // namespace rt::art
