#pragma once

#include <functional>
#include <vector>

#include "runtime/art/Moment.h"
#include "runtime/draw/Recorder.h"

namespace rt::art {

struct ActorRange {
    std::size_t first;
    std::size_t end;
};

/// Records one instance: its actors, and over them their bubbles and emotes.
class Painter {
public:
    Painter(Recorder& recorder, const Instance& instance, const Matrix& matrix);

    /// A range from 0 takes in the symbol's own content.
    void paint(ActorRange actors);
    /// For a named child, which records itself.
    void paintLive(std::size_t actor, const std::function<void()>& record);
    void paintOverlays();

private:
    struct PlacedOverlay {
        Moment::Overlay overlay;
        Matrix anchor;
    };

    void paintContent();
    void paintText();
    void paintActor(std::size_t actor);
    Recorder::Anchors anchorsOf(std::size_t actor, std::size_t firstOp) const;
    void paintBubble(const PlacedOverlay& bubble, const Symbol& symbol);

    Recorder& recorder_;
    Instance instance_;
    Matrix matrix_;
    Moment moment_;
    std::vector<PlacedOverlay> overlays_;
};

/// Records a whole symbol as an unnamed actor shows it.
void paintSymbol(Recorder& recorder, const Symbol& symbol, std::vector<Binding> given, const Scope* outer,
                 int time, const Matrix& matrix);
/// For a symbol that is a picture.
PicturePtr pictureOf(const Symbol& symbol, const std::vector<Binding>& given = {},
                     const Scope* outer = nullptr);

}  // namespace rt::art
