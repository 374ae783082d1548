#pragma once

#include <vector>

#include "runtime/art/Symbol.h"
#include "runtime/art/YamlNode.h"

namespace rt::art {

/// Reads what one key, or an actor's own entry (a key at frame 0), does to that actor.
class KeyParser {
public:
    /// `own` are the actor's tracks in the symbol's own timeline, which tell what it shows.
    KeyParser(Pack& pack, Tracks& tracks, const Tracks& own, Span span)
        : pack_(pack), tracks_(tracks), own_(own), span_(span) {}

    /// Whether the name has a meaning of its own in a key, and so is no parameter.
    static bool isReserved(std::string_view name);

    void read(const std::vector<YamlNode>& entries);
    void use(const YamlNode& name);
    void use(const Symbol& symbol);
    void showDuring(Span span);

private:
    void readEntry(const YamlNode& entry);
    void tween(Channel channel, Span span, std::vector<Number> values);
    void move(const YamlNode& entry);
    void overlay(const YamlNode& entry);
    void setParam(const YamlNode& entry);
    bool accepts(std::string_view param, bool ifUnknown) const;
    UseKey reference(const std::string& name, const YamlNode& at) const;
    /// The key's span; a single frame lasts `length`, and the actor's own entry for ever.
    Span lasting(int length) const;

    Pack& pack_;
    Tracks& tracks_;
    const Tracks& own_;
    Span span_;
    Ease ease_ = nullptr;
    Number arc_;
    Number power_ = {1};
    std::vector<Number> bubbleOffset_ = {{}, {}};
};

}  // namespace rt::art
