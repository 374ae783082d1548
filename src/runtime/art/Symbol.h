#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/art/Content.h"
#include "runtime/art/Timeline.h"
#include "runtime/draw/Picture.h"

namespace rt::art {

/// What does not change about an actor; its timelines hold the rest.
struct Actor {
    std::string name;
    bool named = false;          ///< A child that code can reach.
    bool isPlaceholder = false;  ///< Stands in for a child that an extending symbol must bring.
    std::string parentName;
    std::optional<std::size_t> parent;
    std::vector<Number> pivot;  ///< x, y; or empty.
    std::vector<Number> crop;   ///< x, y, width, height, perhaps a radius; or empty.
    std::vector<Number> fit;    ///< width, height; or empty.
    std::optional<Template> tintColor;
    Number from = {1};
    Number speed = {1};
    std::vector<Number> loop;  ///< first and last frame; or empty.
    bool mute = false;
};

/// A step of a frame's script.
struct Mark {
    enum class Action { Stop, Play, Show, Hide, Remove, Loop, Rest };

    Action action;
    std::string target;  ///< A child's path (empty: the clip itself); for a jump, a frame or a label.
};

struct Param {
    std::string name;
    Template value;
};

/// What one value of a parameter does.
struct Case {
    Timeline timeline;
    std::vector<Param> params;
};

struct Selector {
    std::string param;
    /// Shared with the symbols that extend this one: a figure has hundreds.
    std::map<std::string, std::shared_ptr<const Case>, std::less<>> cases;
};

struct PictureSpec {
    std::vector<Number> size;
    Number edge = {};
    Number grey = {};
};

/// The immutable model of one piece of art; `Clip` and `Moment` are its instances.
struct Symbol {
    std::string name;
    std::string place;  ///< File and line.
    Pack* pack = nullptr;
    const Symbol* base = nullptr;

    std::vector<Param> params;
    std::vector<Actor> actors;
    Timeline timeline;
    std::vector<Selector> selectors;
    int blend = 0;
    std::map<int, std::string> labels;
    std::map<int, std::vector<Mark>> marks;

    // Content of its own, under the actors.
    std::optional<DrawingSource> drawing;
    std::optional<TextSource> text;
    std::vector<Number> area;
    /// For an area, what the art checks are told: the figure that a drop zone belongs to where its name does not
    /// say, and that code shows a tap area only while the item bar is empty.
    std::vector<std::string> owners;
    bool whenBarEmpty = false;
    enum class Anchor { None, Say, Emote } anchor = Anchor::None;

    std::optional<PictureSpec> picture;
    mutable std::map<std::string, PicturePtr> pictures;  ///< Made so far, by the parameters given.

    NameSet reads;                ///< Every parameter that it or its parts read.
    NameSet needsFromOutside;     ///< Those of them that it does not bind itself.
    bool drivesChildren = false;  ///< Some named child's pose or parameters depend on the frame.
    bool isOpen = false;  ///< It uses names made from parameters, so its parts may read more than `reads`.

    bool hasContent() const { return drawing || text || !area.empty() || anchor != Anchor::None; }
    bool declares(std::string_view param) const;
    bool accepts(std::string_view param) const { return declares(param) || reads.contains(param); }
    std::optional<std::size_t> findActor(std::string_view actorName) const;
    std::optional<int> frameOf(std::string_view label) const;
    std::optional<int> frameOf(const Mark& jump) const;
    /// For error messages.
    std::string describe() const { return place + ": symbol '" + name + "'"; }

    /// Checks the finished symbol and works out its derived fields.
    void seal();
};

}  // namespace rt::art
