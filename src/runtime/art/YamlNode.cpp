/*
 * Wraps yaml-cpp nodes so that each value carries its key, file and line, and turns them into
 * texts, numbers, templates and frame spans. Every child node is made by `descend`, which works
 * out its line and limits the depth. The typed readers build on `text`, and wrong input ends in
 * `fail`, which puts the place and the key before the message.
 */
#include "runtime/art/YamlNode.h"

#include "runtime/Error.h"

namespace rt::art {

namespace {

constexpr double kMaxFrame = 100'000;
constexpr int kMaxDepth = 64;

std::optional<int> parseFrame(std::string_view text) {
    const auto number = parseNumber(text);
    // The range is checked before the cast, so the number fits an `int`.
    if (!number || *number < 1 || *number > kMaxFrame) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

YamlNode::YamlNode(YAML::Node node, std::string key, std::string file, int firstLine, int line, int depth)
    : node_(std::move(node)),
      key_(std::move(key)),
      file_(std::move(file)),
      firstLine_(firstLine),
      line_(line),
      depth_(depth) {}

YamlNode YamlNode::parse(const std::string& yaml, const std::string& file, int firstLine) {
    try {
        return {YAML::Load(yaml), "", file, firstLine, firstLine, 0};
    } catch (const YAML::Exception& error) {
        throw ArtError(file + ":" + std::to_string(firstLine + error.mark.line) + ": " + error.msg);
    }
}

YamlNode YamlNode::descend(const YAML::Node& node, std::string key, const YAML::Mark& mark) const {
    // An alias inside its own anchor makes a node its own descendant, so recursion such as that in
    // `text` would never end without this limit.
    if (depth_ >= kMaxDepth) fail("the value contains itself");
    // A node without a mark takes the line of its parent.
    const int line = mark.is_null() ? line_ : firstLine_ + mark.line;
    return {node, std::move(key), file_, firstLine_, line, depth_ + 1};
}

void YamlNode::fail(const std::string& message) const {
    throw ArtError(place() + ": " + (key_.empty() ? "" : "'" + key_ + "': ") + message);
}

std::vector<YamlNode> YamlNode::entries() const {
    if (!node_.IsMap()) fail("expected entries such as {name: value}");
    std::vector<YamlNode> entries;
    entries.reserve(node_.size());
    for (const auto& entry : node_) {
        if (!entry.first.IsScalar()) fail("expected a name; a \"{parameter}\" needs its quotes");
        entries.push_back(descend(entry.second, entry.first.Scalar(), entry.first.Mark()));
    }
    return entries;
}

std::optional<YamlNode> YamlNode::find(std::string_view key) const {
    if (!node_.IsMap()) return std::nullopt;
    for (const auto& entry : node_) {
        // The first of several equal keys wins. The line kept is that of the key, not of the
        // value.
        if (entry.first.Scalar() == key) return descend(entry.second, std::string(key), entry.first.Mark());
    }
    return std::nullopt;
}

// Items keep the list's key, so a fault in one still names the entry. An empty list is an error,
// but a map or a null counts as one item.
std::vector<YamlNode> YamlNode::items() const {
    if (!node_.IsSequence()) return {*this};
    std::vector<YamlNode> items;
    for (const auto& item : node_) items.push_back(descend(item, key_, item.Mark()));
    if (items.empty()) fail("the list is empty");
    return items;
}

std::string YamlNode::text() const {
    if (node_.IsScalar()) return node_.Scalar();
    // Without quotes, YAML reads `#` after a space as the start of a comment and braces as a map,
    // so neither arrives here as a scalar.
    if (!node_.IsSequence()) fail("expected a value; a \"#colour\" or a \"{parameter}\" needs its quotes");
    std::string joined;
    // Nested lists are flattened: [1, [2, 3]] reads as "1 2 3".
    for (const YamlNode& item : items()) joined += (joined.empty() ? "" : " ") + item.text();
    return joined;
}

Number YamlNode::number() const {
    const std::string written = text();
    if (const auto constant = parseNumber(written)) return {*constant};
    // Only a text with a brace can be a formula. Any other fails here, with its place, rather than
    // when it is evaluated.
    if (written.find('{') == std::string::npos) fail("expected a number, not '" + written + "'");
    return {0, std::make_shared<Template>(pattern())};
}

int YamlNode::integer() const {
    if (const auto frame = parseFrame(text())) return *frame;
    fail("expected a whole number from 1, not '" + text() + "'");
}

std::vector<Number> YamlNode::numbers(std::size_t count, std::size_t extra) const {
    std::vector<Number> numbers;
    const Template whole = pattern();
    if (const std::string* name = whole.passedName()) {
        for (std::size_t i = 0; i < count; ++i) {
            // "{pos}" with a count of 2 becomes "{pos[0]}" and "{pos[1]}". How many items the
            // parameter really holds is not known yet, so `extra` plays no part.
            numbers.push_back(
                {0, std::make_shared<Template>("{" + *name + "[" + std::to_string(i) + "]}", place())});
        }
        return numbers;
    }
    for (const YamlNode& item : items()) numbers.push_back(item.number());
    if (numbers.size() < count || numbers.size() > count + extra)
        fail("expected " + std::to_string(count) + " numbers");
    return numbers;
}

Span YamlNode::span(std::string_view text) const {
    const std::size_t dash = text.find('-');
    const auto from = parseFrame(text.substr(0, dash));
    // "12" ends where it starts, "12-" runs forever and "12-30" ends at 30. "30-12" is refused
    // below.
    const auto to = dash == std::string_view::npos ? from
                    : dash + 1 == text.size()      ? Span::kForever
                                                   : parseFrame(text.substr(dash + 1));
    if (!from || !to || *to < *from) fail("expected frames such as 12, 12-30 or 12-");
    return {*from, *to};
}

}  // namespace rt::art
