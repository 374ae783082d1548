#include "artsheet/Cells.h"

#include <fnmatch.h>

#include <algorithm>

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
    std::vector<std::shared_ptr<Scope>> scopes = {};

    const Scope* outer() const { return scopes.empty() ? nullptr : scopes.back().get(); }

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
        const Symbol& owner = *subject.symbol;
        const auto actor = owner.findActor(steps[i]);
        if (actor) subject = subject.descend(*actor);
        if (!actor || !subject.symbol)
            throw rt::ArtError(owner.describe() + " has no child '" + std::string(steps[i]) + "'");
    }
    return subject;
}

std::vector<Variant> variantsOf(std::string_view query) {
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
    const int count = std::min(options.count, total);
    std::vector<int> frames;
    for (int i = 0; i < count; ++i) frames.push_back(count == 1 ? total : 1 + i * (total - 1) / (count - 1));
    return frames;
}

void collectAreas(const Subject& subject, std::vector<Area>& areas) {
    for (std::size_t i = 0; i < subject.symbol->actors.size(); ++i) {
        const Actor& actor = subject.symbol->actors[i];
        const Subject child = actor.named ? subject.descend(i) : Subject{nullptr};
        if (!child.symbol) continue;
        if (const auto& area = child.symbol->area; !area.empty()) {
            const Scope scope = scopeOf(*child.symbol, child.given, child.outer());
            areas.push_back({actor.name, child.matrix.map(rt::Rect{area[0](scope), area[1](scope),
                                                                   area[2](scope), area[3](scope)})});
        }
        collectAreas(child, areas);
    }
}

/// A stage as it is played: without the clips that start hidden, and with the first of each figure's
/// variants.
void paintAtRest(rt::Recorder& recorder, const Subject& stage) {
    const Scope scope = scopeOf(*stage.symbol, stage.given, stage.outer());
    Painter painter(recorder, {*stage.symbol, scope, 1}, stage.matrix);
    for (std::size_t i = 0; i < stage.symbol->actors.size(); ++i) {
        const Actor& actor = stage.symbol->actors[i];
        const bool rests = actor.name.starts_with("normal") || actor.name.starts_with("idle") ||
                           actor.name.starts_with("button");
        if (actor.name.starts_with("idle_op")) continue;
        const Subject child = stage.descend(i);
        if (actor.named && rests && child.symbol && child.symbol->findActor("mc1")) {
            const Subject first = child.descend(*child.symbol->findActor("mc1"));
            if (first.symbol)
                paintSymbol(recorder, *first.symbol, first.given, first.outer(), 1, first.matrix);
        } else if (!actor.named || rests) {
            painter.paint({i, i + 1});
        }
    }
}

void paint(rt::Recorder& recorder, const Subject& subject, int frame) {
    if (subject.symbol->name.starts_with("STAGE_") && subject.scopes.empty() && !subject.symbol->picture) {
        return paintAtRest(recorder, subject);
    }
    paintSymbol(recorder, *subject.symbol, subject.given, subject.outer(), frame, subject.matrix);
}

}  // namespace

std::vector<std::string> matchNames(const std::string& pattern) {
    if (pattern.find('*') == std::string::npos) return {pattern};
    std::vector<std::string> names = rt::player().library().names();
    std::erase_if(names, [&](const std::string& name) {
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
            Subject subject = findSubject(path);
            std::string title = variant.empty() ? path : "";
            for (const Binding& binding : variant) {
                subject.given.push_back(binding);
                title += binding.now.text + " ";
            }

            int previous = 0;
            for (const int frame : framesOf(*subject.symbol, options)) {
                Cell cell{(previous == 0 ? title + " " : "") + std::to_string(frame)};
                // Labels of the frames passed over are shown on the next cell.
                for (const auto& [at, label] : subject.symbol->labels) {
                    if (at > previous && at <= frame) cell.caption += " " + label + "@" + std::to_string(at);
                }
                previous = frame;

                rt::Recorder recorder(rt::Recorder::Purpose::Show, options.view);
                if (!options.over.empty()) paint(recorder, findSubject(options.over), frame);
                paint(recorder, subject, frame);
                cell.art = recorder.take();
                if (options.areas) collectAreas(subject, cell.areas);
                cells.push_back(std::move(cell));
            }
        }
    }
    return cells;
}

}  // namespace artsheet
