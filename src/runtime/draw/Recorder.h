#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/draw/DisplayList.h"

namespace rt {

namespace art {
struct Symbol;
}

/// Collects a display list while display objects and art are walked.
class Recorder {
public:
    enum class Purpose {
        Show,
        Measure,  ///< Keeps what is transparent, adds areas, and leaves bubbles and emotes out.
    };

    /// How the ops of a group are composited.
    struct Look {
        double alpha = 1;
        ColorTransform color = {};
        std::optional<Crop> crop = {};
        Matrix cropMatrix = {};
    };

    /// Where the actor being recorded wants its bubble and its emote.
    struct Anchors {
        std::optional<Matrix> say;
        std::optional<Matrix> emote;
    };

    explicit Recorder(Purpose purpose, std::optional<Rect> view = {}) : purpose_(purpose), view_(view) {}

    bool measuring() const { return purpose_ == Purpose::Measure; }
    /// The part of the list's space that will be seen, when known. Bubbles keep inside it.
    const std::optional<Rect>& view() const { return view_; }

    void addDrawing(std::shared_ptr<const Drawing> drawing, const Matrix& matrix);
    void addPicture(std::shared_ptr<const Picture> picture, const Matrix& matrix, bool smooth = true);
    void addArea(const Rect& area, const Matrix& matrix);

    /// Records `content` as one group. No group is made where none is needed.
    template <class Content>
    void group(const Look& look, Content&& content) {
        if (look.alpha <= 0 && !measuring()) return;
        if (isPlain(look)) return content();
        const Opening opening = open(look);
        content();
        close(opening, look, ops_.size());
    }
    /// Records `content`, shown only where `mask` has ink.
    void masked(const std::function<void()>& content, const std::function<void()>& mask);

    std::size_t size() const { return ops_.size(); }
    Rect boundsSince(std::size_t start) const;
    DisplayList take() { return std::move(ops_); }

    Anchors anchors;
    bool muted = false;  ///< Bubbles are left out.
    /// When set, faults of the art that do not stop drawing (overflowing text) are added to it.
    std::vector<std::string>* complaints = nullptr;

    /// What the art checks are told of the art recorded: each actor with the box of what it drew, innermost
    /// first, and the box of each bubble.
    struct Witness {
        std::vector<std::pair<const art::Symbol*, Rect>> actors;
        std::vector<Rect> bubbles;
    };
    Witness* witness = nullptr;

private:
    struct Opening {
        std::size_t index;
        std::optional<Rect> outerView;
    };

    static bool isPlain(const Look& look) { return look.alpha >= 1 && !look.crop && look.color.isIdentity(); }
    void add(DrawOp op);
    Opening open(const Look& look);
    void close(const Opening& opening, const Look& look, std::size_t maskStart);

    Purpose purpose_;
    std::optional<Rect> view_;
    DisplayList ops_;
};

}  // namespace rt
