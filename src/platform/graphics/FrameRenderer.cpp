#include "platform/graphics/FrameRenderer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <unordered_map>

#include "platform/graphics/Compositor.h"
#include "platform/graphics/Painters.h"
#include "platform/graphics/Sprite.h"
#include "runtime/draw/Picture.h"

namespace platform {

namespace {

using rt::DrawOp;

constexpr Pixel kBlack = 0xff000000;

const void* sourceOf(const DrawOp& leaf) {
    return leaf.drawing ? static_cast<const void*>(leaf.drawing.get()) : leaf.picture.get();
}

/// A group's bounds follow its members, which answer for themselves.
bool looksSame(const DrawOp& a, const DrawOp& b) {
    if (a.kind != DrawOp::Kind::Group || b.kind != DrawOp::Kind::Group) return a == b;
    return std::tie(a.matrix, a.alpha, a.color, a.crop, a.length, a.maskLength) ==
           std::tie(b.matrix, b.alpha, b.color, b.crop, b.length, b.maskLength);
}

/// Calls `changed` with the bounds of every op that the two lists do not have in common. What a group itself
/// changes, such as its alpha, shows only where its members have ink, which is often far less than its
/// bounds: a scatter of confetti, say.
template <class Changed>
void forEachDifference(const rt::DisplayList& before, const rt::DisplayList& after, Changed changed) {
    const auto differs = [&](const rt::DisplayList& list, std::size_t index) {
        const DrawOp& op = list[index];
        if (op.kind != DrawOp::Kind::Group) return changed(op.bounds);
        const std::size_t end = index + 1 + static_cast<std::size_t>(op.length);
        for (std::size_t member = index + 1; member < end; ++member) {
            if (list[member].kind != DrawOp::Kind::Group) changed(list[member].bounds);
        }
    };
    std::size_t next = 0;
    for (std::size_t index = 0; index < after.size(); ++index) {
        const auto start = before.begin() + static_cast<std::ptrdiff_t>(next);
        const auto match = std::find_if(start, before.end(),
                                        [&](const DrawOp& old) { return looksSame(old, after[index]); });
        if (match == before.end()) {
            differs(after, index);
        } else {
            for (; next < static_cast<std::size_t>(match - before.begin()); ++next) differs(before, next);
            next = static_cast<std::size_t>(match - before.begin()) + 1;
        }
    }
    for (; next < before.size(); ++next) differs(before, next);
}

/// Whether the list's ops up to `end` are whole ops of the top level.
bool endsAnOp(const rt::DisplayList& list, std::size_t end) {
    std::size_t next = 0;
    while (next < end) next += 1 + static_cast<std::size_t>(list[next].length);
    return next == end;
}

void copy(const Canvas& from, const Canvas& to) {
    const QRect& area = to.area();
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(to.at(area.x(), y), from.at(area.x(), y), area.width() * sizeof(Pixel));
}

rt::Matrix fitting(const rt::Rect& view, QSize size) {
    return rt::Matrix::scaling(size.width() / view.width, size.height() / view.height) *
           rt::Matrix::translation(-view.x, -view.y);
}

}  // namespace

/// The cells of the screen that need drawing.
class Damage {
public:
    explicit Damage(const QRect& screen)
        : screen_(screen),
          columns_(screen.right() / kCell + 1),
          cells_(columns_ * (screen.bottom() / kCell + 1)) {}

    void add(QRect area) {
        area &= screen_;
        if (area.isEmpty()) return;
        for (int row = area.top() / kCell; row <= area.bottom() / kCell; ++row) {
            std::fill(&cells_[row * columns_ + area.left() / kCell],
                      &cells_[row * columns_ + area.right() / kCell] + 1, true);
        }
    }

    /// Of the screen.
    double share() const {
        return static_cast<double>(std::ranges::count(cells_, true)) / static_cast<double>(cells_.size());
    }

    /// Short runs of cells: they stay in the processor's cache while they are drawn, and one opaque op often
    /// covers a whole one.
    std::vector<QRect> strips() const {
        std::vector<QRect> strips;
        for (int i = 0; i < std::ssize(cells_); ++i) {
            if (!cells_[i]) continue;
            const QRect cell = QRect(i % columns_ * kCell, i / columns_ * kCell, kCell, kCell) & screen_;
            if (i % columns_ % kLongestRun > 0 && cells_[i - 1]) {
                strips.back().setRight(cell.right());
            } else {
                strips.push_back(cell);
            }
        }
        return strips;
    }

private:
    static constexpr int kCell = kScreenCell;
    static constexpr int kLongestRun = 3;

    QRect screen_;
    int columns_;
    std::vector<char> cells_;
};

FrameRenderer::FrameRenderer() : painters_(painters::count()) {}

QRegion FrameRenderer::render(rt::DisplayList list, const rt::Rect& view, QSize size) {
    const auto start = std::chrono::steady_clock::now();
    if (size.isEmpty() || view.empty()) return {};
    const rt::Matrix toDevice = fitting(view, size);
    Damage damage({QPoint(), size});
    if (image_.size() != size || view_ != view) {
        image_ = QImage(size, QImage::Format_RGB32);
        view_ = view;
        damage.add(image_.rect());
        under_.reset();
    } else {
        forEachDifference(shown_, list,
                          [&](const rt::Rect& bounds) { damage.add(pixelsUnder(toDevice.map(bounds))); });
        keepUnder(list, damage, toDevice);
    }
    shown_ = std::move(list);
    forgetShown();
    if (!held_.empty() && ++framesHeld_ > kFramesHeld) releaseHeld();
    const std::vector<QRect> strips = damage.strips();
    const Canvas canvas(image_);
    const std::size_t drawn = under_ ? under_->list.size() : 0;
    std::optional<Compositor> compositor;
    if (!strips.empty())
        compositor.emplace(std::span<const DrawOp>(shown_).subspan(drawn), toDevice, cache_, canvas.area(), &kept_);
    share(
        strips,
        [&](const QRect& strip) {
            if (!under_) return compositor->drawHere(canvas.part(strip), kBlack);
            copy(Canvas(under_->image).part(strip), canvas.part(strip));
            compositor->drawHere(canvas.part(strip));
        },
        toDevice, start);
    kept_.endFrame();
    QRegion changed;
    for (const QRect& strip : strips) changed += strip;
    return changed;
}

void FrameRenderer::share(const std::vector<QRect>& strips, const std::function<void(const QRect&)>& draw,
                          const rt::Matrix& toDevice,
                          std::optional<std::chrono::steady_clock::time_point> start) {
    const bool paintsAhead = start && !expected_.empty();
    if (strips.empty() && !paintsAhead) return;
    // Neighbouring strips mostly read the same rasters, which then stay in the painter's cache; a few runs
    // each leave the work even.
    constexpr std::size_t kRunsEach = 4;
    const std::size_t run = std::max<std::size_t>(strips.size() / (painters_ * kRunsEach), 1);
    std::atomic<std::size_t> next{0};
    // A strip that needs a raster which another painter is making, before it has drawn anything, waits until
    // the others have had their first go, so that the rasters of a frame are made side by side. It is drawn
    // again from the start, which fills or copies all of its pixels first.
    std::mutex waiting;
    std::vector<std::size_t> waits;
    painters::run(painters_, [&](int) {
        {
            const RasterCache::Waiting rather(false);
            for (std::size_t first; (first = next.fetch_add(run, std::memory_order_relaxed)) < strips.size();) {
                for (std::size_t strip = first; strip < std::min(first + run, strips.size()); ++strip) {
                    try {
                        draw(strips[strip]);
                    } catch (const RasterCache::InTheMaking&) {
                        const std::scoped_lock lock(waiting);
                        waits.push_back(strip);
                    }
                }
            }
        }
        for (;;) {
            std::unique_lock lock(waiting);
            if (waits.empty()) break;
            const std::size_t strip = waits.back();
            waits.pop_back();
            lock.unlock();
            draw(strips[strip]);
        }
        if (paintsAhead)
            while (paintNextAhead(toDevice, *start)) {}
    });
}

void FrameRenderer::keepUnder(const rt::DisplayList& list, const Damage& damage, const rt::Matrix& toDevice) {
    const bool isCovered = damage.share() >= kCoverShare;
    framesUncovered_ = isCovered ? 0 : framesUncovered_ + 1;
    const std::size_t cover = isCovered ? coverIn(list, toDevice) : 0;
    framesToRest_ = std::max(framesToRest_ - 1, 0);
    if (under_) {
        ++under_->age;
        const std::size_t length = under_->list.size();
        const bool fits = length <= list.size() && endsAnOp(list, length);
        if (fits && framesUncovered_ < kFramesUncovered && (cover == 0 || cover == length)) {
            Damage changed(under_->image.rect());
            forEachDifference(
                under_->list, rt::DisplayList(list.begin(), list.begin() + length),
                [&](const rt::Rect& bounds) { changed.add(pixelsUnder(toDevice.map(bounds))); });
            // Unless what lies under moves as much as the cover does.
            if (changed.share() < kCoverShare) {
                under_->list.assign(list.begin(), list.begin() + length);
                return drawUnder(changed.strips(), toDevice);
            }
            refused_ = length;
        }
        // One that served a single frame was as dear as drawing that frame twice, and the next would be too.
        if (under_->age == 1) framesToRest_ = kFramesToRest;
        under_.reset();
    }
    if (cover < kFewestUnder || cover == refused_ || framesToRest_ > 0) return;
    refused_ = 0;
    under_ = Under{QImage(image_.size(), QImage::Format_RGB32), {list.begin(), list.begin() + cover}};
    Damage whole(under_->image.rect());
    whole.add(under_->image.rect());
    drawUnder(whole.strips(), toDevice);
}

std::size_t FrameRenderer::coverIn(const rt::DisplayList& list, const rt::Matrix& toDevice) const {
    const double screen = static_cast<double>(image_.width()) * image_.height();
    const auto isShown = [&](std::size_t first, std::size_t end) {
        for (std::size_t old = 0; old < shown_.size();
             old += 1 + static_cast<std::size_t>(shown_[old].length)) {
            if (old + (end - first) <= shown_.size() &&
                std::equal(list.begin() + first, list.begin() + end, shown_.begin() + old))
                return true;
        }
        return false;
    };
    for (std::size_t op = 0; op < list.size(); op += 1 + static_cast<std::size_t>(list[op].length)) {
        const QRect box = pixelsUnder(toDevice.map(list[op].bounds)) & image_.rect();
        const double area = static_cast<double>(box.width()) * box.height();
        if (area >= kCoverShare * screen && !isShown(op, op + 1 + list[op].length)) return op;
    }
    return 0;
}

void FrameRenderer::drawUnder(const std::vector<QRect>& strips, const rt::Matrix& toDevice) {
    const Canvas canvas(under_->image);
    Compositor compositor(under_->list, toDevice, cache_, canvas.area(), &kept_);
    share(strips, [&](const QRect& strip) { compositor.drawHere(canvas.part(strip), kBlack); }, toDevice);
}

void FrameRenderer::expect(const rt::DisplayList& coming) {
    if (coming.empty()) return;
    // What was expected before is no longer next, and may be long gone.
    expected_.clear();
    releaseHeld();
    const auto add = [&](const DrawOp& op, std::optional<int> octave) {
        // What is made already needs only keeping until it shows.
        if (!image_.isNull()) {
            const auto key = Sprite::keyAhead(op, fitting(view_, image_.size()), image_.rect(), octave);
            if (!key) return;
            if (cache_.hold(*key)) return held_.push_back(*key);
        }
        expected_.push_back({op, octave});
    };
    // In the order of need: what grows into place starts small.
    for (int octave = Sprite::kGrowingOctaves - 1; octave >= 0; --octave) {
        for (const DrawOp& op : coming) {
            if (op.picture && op.picture->isRecorded()) add(op, octave);
        }
    }
    for (const DrawOp& op : coming) {
        if (op.drawing || op.picture) add(op, std::nullopt);
    }
}

void FrameRenderer::forgetShown() {
    if (expected_.empty()) return;
    std::unordered_map<const void*, std::vector<const DrawOp*>> leaves;
    for (const DrawOp& op : shown_) {
        if (op.drawing || op.picture) leaves[sourceOf(op)].push_back(&op);
    }
    std::erase_if(expected_, [&](const Ahead& ahead) {
        const auto found = leaves.find(sourceOf(ahead.leaf));
        return ahead.octave && found != leaves.end() &&
               std::ranges::any_of(found->second, [&](const DrawOp* op) { return *op == ahead.leaf; });
    });
}

bool FrameRenderer::paintNextAhead(const rt::Matrix& toDevice, std::chrono::steady_clock::time_point start) {
    std::unique_lock lock(ahead_);
    if (expected_.empty() || std::chrono::steady_clock::now() - start >= kPaintAheadUntil) return false;
    const Ahead next = std::move(expected_.front());
    expected_.pop_front();
    lock.unlock();
    const auto key = Sprite::paintAhead(cache_, next.leaf, toDevice, image_.rect(), next.octave);
    lock.lock();
    if (key && cache_.hold(*key)) held_.push_back(*key);
    return true;
}

void FrameRenderer::releaseHeld() {
    for (const RasterCache::Key& key : held_) cache_.release(key);
    held_.clear();
    framesHeld_ = 0;
}

void drawFromVectors(QImage& image, const rt::DisplayList& list, const rt::Rect& view) {
    Compositor(list, fitting(view, image.size())).draw(Canvas(image), kBlack);
}

}  // namespace platform
