#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "bench/Figures.h"
#include "bench/Meters.h"
#include "game/Main.h"
#include "game/Tables.h"
#include "game/lib/Pro.h"
#include "game/system/Scene/SceneController.h"
#include "platform/system/Heap.h"

namespace bench {
namespace {

constexpr int kCompareEvery = 97;  // Ticks; a prime, so that it keeps step with no animation.
constexpr std::size_t kWorstListed = 8;
constexpr double kSlowMs = 8;

struct Frame {
    std::string place;
    double tickMs, recordMs, drawMs;  ///< By the wall clock.
    double processorMs;               ///< Of all threads.
    double tickProcessorMs;

    double ms() const { return tickMs + recordMs + drawMs; }
};

void keepSlower(Frame& kept, const Frame& frame) {
    if (frame.ms() > kept.ms()) kept = frame;
}

/// The stage or the screen on show, whichever walkthrough plays it.
std::string screenOf(game::Main& main, std::optional<game::SceneClass> scene) {
    if (!scene) return "no scene";
    if (scene != game::SceneClass::GameScene) return std::string(game::nameOf(*scene));
    const int stageNo = main.pro->getStageSelectNo();
    return "stage " + std::to_string(stageNo) + " " + main.tables->getStageTag(stageNo);
}

/// The share of the picture that an eye would tell apart, in percent. Blocks of pixels are compared, since an
/// edge that lies a fraction of a pixel aside looks the same.
double visibleDifference(const QImage& a, const QImage& b) {
    constexpr int kBlock = 6;
    constexpr int kVisible = 32;  // Of 255.
    const auto blocksOf = [](const QImage& image) {
        return image.scaled(image.size() / kBlock, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage first = blocksOf(a), second = blocksOf(b);
    int differing = 0;
    for (qsizetype pixel = 0; pixel < first.sizeInBytes(); pixel += 4) {
        const uchar* own = first.constBits() + pixel;
        differing += !std::equal(own, own + 4, second.constBits() + pixel,
                                 [](int x, int y) { return std::abs(x - y) < kVisible; });
    }
    return 100.0 * differing / (first.width() * first.height());
}

class FrameMeter {
public:
    FrameMeter(const std::string& shotDir, int painters)
        : replay_(painters), shotDir_(QString::fromStdString(shotDir)) {}

    void play(const playtest::Case& walkthrough);
    Summary print();

private:
    void compare(const Frame& frame, const rt::Player& player, const QImage& shown);
    void save(const QImage& image, const std::string& name) const;

    Replay replay_;
    platform::HeapKeeper heap_;
    QString shotDir_;
    std::vector<double> times_, processorTimes_, drawTimes_;  ///< Of the frames outside the curtain.
    std::vector<Frame> slowest_;                          ///< Of each case.
    /// Of the frames on one stage or screen.
    struct Screen {
        Frame slowest{};
        int frames = 0, slow = 0;  ///< Slow: over the 99th percentile's target.
        double ms = 0, drawMs = 0;
    };
    std::map<std::string, Screen> screens_;
    Frame slowestBeforeStage_{}, slowestBeforeOthers_{};  ///< Under the curtain.
    double cachedMs_ = 0, vectorMs_ = 0;                  ///< Sums over the compared frames.
    int compared_ = 0;
    double differenceSum_ = 0, worstDifference_ = 0;
    std::string worstDifferencePlace_;
};

void FrameMeter::play(const playtest::Case& walkthrough) {
    const std::string name =
        QFileInfo(walkthrough.file.c_str()).completeBaseName().toStdString() + " " + walkthrough.name;
    platform::FrameRenderer& renderer = replay_.renderer;
    Frame slowest{}, curtained{};
    QImage slowestImage;
    replay_.play(walkthrough, [&](playtest::Playthrough& playthrough, Replay::Spent tick) {
        const rt::Player& player = playthrough.player();
        const double startMs = processMs(), startWallMs = wallMs();
        rt::DisplayList list = player.record();
        const double recordedWallMs = wallMs();
        renderer.expect(playthrough.player().takeComing());
        renderer.render(std::move(list), player.visibleArea(), kScreen);
        heap_.afterFrame(playthrough.player().takeLetGo());
        const Frame frame{name + ", tick " + std::to_string(playthrough.tickCount()), tick.wallMs,
                          recordedWallMs - startWallMs, wallMs() - recordedWallMs,
                          tick.ms + processMs() - startMs, tick.ms};

        if (playthrough.tickCount() % kCompareEvery == 0) compare(frame, player, renderer.image());
        const game::SceneController& scenes = *playthrough.main().sceneController;
        if (scenes.isChanging()) {
            keepSlower(curtained, frame);
            return;
        }
        const std::optional<game::SceneClass> scene = scenes.getStartClass();
        const bool isStage = scene == game::SceneClass::GameScene;
        keepSlower(isStage ? slowestBeforeStage_ : slowestBeforeOthers_, std::exchange(curtained, {}));
        times_.push_back(frame.ms());
        processorTimes_.push_back(frame.processorMs);
        Screen& screen = screens_[screenOf(playthrough.main(), scene)];
        keepSlower(screen.slowest, frame);
        ++screen.frames;
        screen.slow += frame.ms() > kSlowMs;
        screen.ms += frame.ms();
        screen.drawMs += frame.drawMs;
        drawTimes_.push_back(frame.drawMs);
        if (frame.ms() <= slowest.ms()) return;
        slowest = frame;
        if (!shotDir_.isEmpty()) slowestImage = renderer.image().copy();
    });
    slowest_.push_back(slowest);
    save(slowestImage, slowest.place);
}

void FrameMeter::compare(const Frame& frame, const rt::Player& player, const QImage& shown) {
    QImage image(kScreen, QImage::Format_RGB32);
    const double startMs = processMs();
    platform::drawFromVectors(image, player.record(), player.visibleArea());
    vectorMs_ += frame.tickProcessorMs + processMs() - startMs;
    cachedMs_ += frame.processorMs;
    ++compared_;

    const double difference = visibleDifference(shown, image);
    differenceSum_ += difference;
    if (difference <= worstDifference_) return;
    worstDifference_ = difference;
    worstDifferencePlace_ = frame.place;
    save(shown, "differing-shown");
    save(image, "differing-vectors");
}

void FrameMeter::save(const QImage& image, const std::string& name) const {
    constexpr int kFastPacking = 80;
    if (!shotDir_.isEmpty()) image.save(shotDir_ + "/" + name.c_str() + ".png", nullptr, kFastPacking);
}

Summary FrameMeter::print() {
    if (times_.empty() || compared_ == 0) throw std::runtime_error("too few frames were played");
    std::ranges::sort(times_);
    std::ranges::sort(processorTimes_);
    std::ranges::sort(slowest_, std::greater(), &Frame::ms);
    const auto percentileOf = [](const std::vector<double>& times) { return times[times.size() * 99 / 100]; };
    const auto meanOf = [](const std::vector<double>& times) {
        double sum = 0;
        for (const double time : times) sum += time;
        return sum / static_cast<double>(times.size());
    };
    const Summary summary{.meanMs = meanOf(times_),
                          .meanDrawMs = meanOf(drawTimes_),
                          .meanProcessorMs = meanOf(processorTimes_),
                          .medianMs = times_[times_.size() / 2],
                          .percentileMs = percentileOf(times_),
                          .worstMs = times_.back(),
                          .stageBuildMs = slowestBeforeStage_.ms(),
                          .slowShare = 100.0 * static_cast<double>(std::ranges::count_if(
                                                   times_, [](double ms) { return ms > kSlowMs; })) /
                                       static_cast<double>(times_.size()),
                          .slowScreens = static_cast<int>(std::ranges::count_if(
                              screens_, [](const auto& screen) { return screen.second.slowest.ms() >= 41; })),
                          .screens = static_cast<int>(screens_.size())};

    const double gain = vectorMs_ / cachedMs_;
    printFigure("Mean frame against vectors",
                fixed(gain) + " times: " + fixed(cachedMs_ / compared_, 2) + " ms, " +
                    fixed(vectorMs_ / compared_, 2) + " ms; " + std::to_string(compared_) + " frames",
                "4 times", gain >= 4);
    printFigure(
        "Visibly different from vectors",
        fixed(differenceSum_ / compared_, 3) + " % of a frame, at worst " + fixed(worstDifference_, 2) + " %",
        "none", worstDifference_ < 0.5);
    printFigure("Mean frame", fixed(summary.meanMs, 2) + " ms; of the processor " +
                                  fixed(summary.meanProcessorMs, 2) + " ms", "", true);
    printFigure("99th-percentile frame",
                fixed(summary.percentileMs) + " ms; median " + fixed(summary.medianMs, 2) + " ms; " +
                    std::to_string(times_.size()) + " frames; of the processor " +
                    fixed(percentileOf(processorTimes_)) + " ms",
                "8 ms", summary.percentileMs <= kSlowMs);
    printFigure("Worst frame outside the curtain",
                fixed(summary.worstMs) + " ms; of the processor " + fixed(processorTimes_.back()) + " ms",
                "under 41 ms", summary.worstMs < 41);
    printFigure("Building a stage under the curtain", fixed(summary.stageBuildMs) + " ms", "100 ms",
                summary.stageBuildMs <= 100);

    const auto list = [](const Frame& frame) {
        std::printf("%7.1f = tick %5.1f + record %5.1f + draw %5.1f, processor %6.1f  %s\n", frame.ms(),
                    frame.tickMs, frame.recordMs, frame.drawMs, frame.processorMs, frame.place.c_str());
    };
    std::printf("\nThe slowest frames, one from a case:\n");
    std::for_each_n(slowest_.begin(), std::min(slowest_.size(), kWorstListed), list);
    std::printf("Each stage and screen: its frames, the share over %.0f ms, their mean, the mean of drawing, and the "
                "slowest:\n", kSlowMs);
    std::vector<std::pair<std::string, Screen>> screens(screens_.begin(), screens_.end());
    std::ranges::sort(screens, std::greater(), [](const auto& screen) { return screen.second.slowest.ms(); });
    for (const auto& [name, screen] : screens) {
        std::printf("%-24s %6d %5.1f %% %5.2f ms %5.2f ms", name.c_str(), screen.frames,
                    100.0 * screen.slow / screen.frames, screen.ms / screen.frames, screen.drawMs / screen.frames);
        list(screen.slowest);
    }
    std::printf("Under the curtain, before a stage and before another scene:\n");
    list(slowestBeforeStage_);
    list(slowestBeforeOthers_);
    if (worstDifference_ > 0) std::printf("The most different frame: %s\n", worstDifferencePlace_.c_str());
    return summary;
}

}  // namespace

Summary measureFrames(const Cases& cases, const std::string& shotDir, int painters) {
    FrameMeter meter(shotDir, painters);
    for (const playtest::Case& walkthrough : cases) meter.play(walkthrough);
    return meter.print();
}

void measureLogic(const Cases& cases) {
    Replay replay;
    double playedMs = 0, spentMs = 0;
    for (const playtest::Case& walkthrough : cases) {
        replay.play(walkthrough, [&](playtest::Playthrough&, Replay::Spent tick) {
            playedMs += 1000.0 / rt::kFrameRate;
            spentMs += tick.ms;
        });
    }
    printFigure("Game logic without drawing", fixed(playedMs / spentMs, 0) + " times real time", "500 times",
                playedMs / spentMs >= 500);
}

}  // namespace bench
