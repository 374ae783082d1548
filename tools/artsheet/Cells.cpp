/*
 * Turns a request such as SYMBOL.child?param=a,b into captioned drawings, one for each combination
 * of name, parameter values and frame. makeCells() splits the request, matchNames() and
 * variantsOf() expand its two halves, and findSubject() walks the dotted path down to the symbol
 * to draw. A Subject carries what that walk gathers: bindings, placement and the enclosing scopes.
 * Each frame is then painted into a Recorder of its own. Names that cannot be resolved end the
 * whole request with an ArtError.
 */
#include "artsheet/Cells.h"

#include <fnmatch.h>

#include <algorithm>

#include "game/Game.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/stage/StageRegistry.h"
#include "runtime/Error.h"
#include "runtime/Player.h"
#include "runtime/art/Library.h"
#include "runtime/art/Painter.h"

namespace artsheet {

namespace {

using namespace rt::art;
using Variant = std::vector<Binding>;

/// A symbol as it is placed inside the one that was named first.
struct Subject {
    const Symbol* symbol;
    Variant given = {};
    rt::Matrix matrix = {};
    // Shared pointers keep every Scope at a fixed address while Subjects are copied and the vector
    // grows, so pointers from outer() stay good as long as one of those Subjects lives.
    std::vector<std::shared_ptr<Scope>> scopes = {};

    const Scope* outer() const { return scopes.empty() ? nullptr : scopes.back().get(); }

    // Follows one actor as it stands on the last frame of this symbol. The new scope is built from
    // this Subject's own outer() and then becomes the child's. The child's symbol is null if the
    // actor shows nothing on that frame, so callers must check it.
    Subject descend(std::size_t actor) const {
        Subject child = *this;
        child.scopes.push_back(std::make_shared<Scope>(scopeOf(*symbol, given, outer())));
        const Moment moment({*symbol, *child.outer(), symbol->timeline.frames});
        child.symbol = moment.castOf(actor).symbol;
        if (child.symbol) child.given = timeless(moment.bindings(actor, *child.symbol));
        child.matrix = matrix * moment.pose(actor).matrix();
        return child;
    }
};

Subject findSubject(const std::string& path) {
    const auto steps = split(path, '.');
    Subject subject{&rt::player().library().symbol(steps.at(0))};
    for (std::size_t i = 1; i < steps.size(); ++i) {
        // Refers to the symbol, not to the Subject, so it still names the owner in the error after
        // `subject` is replaced.
        const Symbol& owner = *subject.symbol;
        const auto actor = owner.findActor(steps[i]);
        if (actor) subject = subject.descend(*actor);
        if (!actor || !subject.symbol)
            throw rt::ArtError(owner.describe() + " has no child '" + std::string(steps[i]) + "'");
    }
    return subject;
}

std::vector<Variant> variantsOf(std::string_view query) {
    // Starts from one empty variant and multiplies it by the values of each parameter, the first
    // changing slowest: a=1,2&b=3,4 gives 1 3, 1 4, 2 3, 2 4.
    std::vector<Variant> variants(1);
    for (const std::string_view choice : split(query, '&')) {
        const std::size_t equals = choice.find('=');
        std::vector<Variant> longer;
        for (const Variant& variant : variants) {
            for (const std::string_view value : split(choice.substr(equals + 1), ',')) {
                longer.push_back(variant);
                longer.back().push_back({std::string(choice.substr(0, equals)), {std::string(value)}});
            }
        }
        variants = std::move(longer);
    }
    return variants;
}

std::vector<int> framesOf(const Symbol& symbol, const CellOptions& options) {
    if (!options.frames.empty()) return options.frames;
    const int total = symbol.timeline.frames;
    // Capped at the length of the timeline, so that no frame comes twice.
    const int count = std::min(options.count, total);
    std::vector<int> frames;
    // The first and last frames are always included: 4 of 25 gives 1, 9, 17, 25. A single cell
    // shows the last frame, which also avoids dividing by zero.
    for (int i = 0; i < count; ++i) frames.push_back(count == 1 ? total : 1 + i * (total - 1) / (count - 1));
    return frames;
}

void collectAreas(const Subject& subject, std::vector<Area>& areas) {
    for (std::size_t i = 0; i < subject.symbol->actors.size(); ++i) {
        const Actor& actor = subject.symbol->actors[i];
        // An unnamed actor is skipped with everything inside it.
        const Subject child = actor.named ? subject.descend(i) : Subject{nullptr};
        if (!child.symbol) continue;
        if (const auto& area = child.symbol->area; !area.empty()) {
            // The area's four values are expressions, evaluated in the child's own scope; the
            // matrix then brings the box into the coordinates of the drawing.
            const Scope scope = scopeOf(*child.symbol, child.given, child.outer());
            areas.push_back({actor.name, child.matrix.map(rt::Rect{area[0](scope), area[1](scope),
                                                                   area[2](scope), area[3](scope)})});
        }
        collectAreas(child, areas);
    }
}

/// A stage is shown as its class sets it up for a retry; without a class yet, it shows all its children.
bool paintAsPlayed(rt::Recorder& recorder, std::string_view name) {
    constexpr std::string_view kPrefix = "STAGE_";
    // Returns false before anything is recorded, so that paint() can fall back to the symbol
    // itself.
    if (!name.starts_with(kPrefix) || !game::hasStage(name.substr(kPrefix.size()))) return false;
    // Declared before the stage and so destroyed after it. The retry flag has to be set before the
    // stage is made and started.
    const game::Game game;
    game.main().pro->setRetryFlg(1);
    const auto stage = game::makeStage(name.substr(kPrefix.size()));
    stage->_start();
    stage->recordContent(recorder, {});
    stage->_remove();
    return true;
}

void paint(rt::Recorder& recorder, const Subject& subject, int frame) {
    // A stage drawn this way ignores the frame and the bindings, so its cells all show the state
    // just after _start().
    if (paintAsPlayed(recorder, subject.symbol->name)) return;
    paintSymbol(recorder, *subject.symbol, subject.given, subject.outer(), frame, subject.matrix);
}

}  // namespace

std::vector<std::string> matchNames(const std::string& pattern) {
    if (pattern.find('*') == std::string::npos) return {pattern};
    std::vector<std::string> names = rt::player().library().names();
    std::erase_if(names, [&](const std::string& name) {
        // A name such as "bg/tree" can also be matched without its prefix, as "tree". Without a
        // slash, npos + 1 is 0 and this is the whole name.
        const std::string bare = name.substr(name.find('/') + 1);
        return fnmatch(pattern.c_str(), name.c_str(), 0) != 0 &&
               fnmatch(pattern.c_str(), bare.c_str(), 0) != 0;
    });
    if (names.empty()) throw rt::ArtError("no symbol matches '" + pattern + "'");
    return names;
}

std::vector<Cell> makeCells(const std::string& request, const CellOptions& options) {
    const std::size_t mark = request.find('?');
    const auto variants =
        variantsOf(mark == std::string::npos ? "" : std::string_view(request).substr(mark + 1));
    std::vector<Cell> cells;
    for (const std::string& path : matchNames(request.substr(0, mark))) {
        for (const Variant& variant : variants) {
            // Looked up anew for each variant, because the bindings are appended to it below.
            Subject subject = findSubject(path);
            std::string title = variant.empty() ? path : "";
            for (const Binding& binding : variant) {
                if (!subject.symbol->accepts(binding.name))
                    throw rt::ArtError(subject.symbol->describe() + " has no parameter '" + binding.name +
                                       "'");
                subject.given.push_back(binding);
                title += binding.now.text + " ";
            }

            int previous = 0;
            for (const int frame : framesOf(*subject.symbol, options)) {
                Cell cell{(previous == 0 ? title + " " : "") + std::to_string(frame)};
                // Labels of the frames passed over are shown on the next cell.
                for (const auto& [at, label] : subject.symbol->labels) {
                    // With frames 1 and 9, a label on frame 5 appears in the caption of 9 as "@5".
                    if (at > previous && at <= frame) cell.caption += " " + label + "@" + std::to_string(at);
                }
                previous = frame;

                rt::Recorder recorder(rt::Recorder::Purpose::Show, options.view);
                // Painted first so that it lies behind, at the same frame number but without the
                // variant's bindings.
                if (!options.over.empty()) paint(recorder, findSubject(options.over), frame);
                paint(recorder, subject, frame);
                cell.art = recorder.take();
                // The areas come from last frames, whichever frame the cell shows.
                if (options.areas) collectAreas(subject, cell.areas);
                cells.push_back(std::move(cell));
            }
        }
    }
    return cells;
}

}  // namespace artsheet
