/*
 * Builds the services a player needs, puts them wherever the options name no replacement, and runs
 * the player on a clock that moves only when told to. `tick` and `click` both pass time through
 * `wait`, which steps the clock from timer to timer. A restart replaces the player alone; clock,
 * services and frame count carry on.
 */
#include "platform/headless/HeadlessHost.h"

#include <cmath>
#include <stdexcept>

#include "platform/graphics/FrameRenderer.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/standin/StandInPlugins.h"
#include "platform/system/DiskFiles.h"
#include "platform/system/SeededRandom.h"
#include "platform/system/TempDir.h"
#include "platform/web/WindowlessWebViews.h"
#include "runtime/PointerRouter.h"
#include "runtime/art/Library.h"

namespace platform {

// Members are built in the order declared: `files` may need the path of `scratch`, and `library`
// needs `graphics` and perhaps `files`.
struct HeadlessHost::Parts {
    Parts(const HeadlessOptions& options, rt::Http& http, Prompter& prompter)
        : files(options.storageDir.empty() ? scratch.path() : options.storageDir),
          random(options.seed),
          plugins(options.device, prompter),
          webViews(http),
          library(graphics, options.artDir.empty() ? files.assetPath("art") : options.artDir) {}

    TempDir scratch;
    DiskFiles files;
    SeededRandom random;
    StandInPlugins plugins;
    WindowlessWebViews webViews;
    QtGraphics graphics;
    rt::Library library;
};

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : system(describeDevice(options.device)),
      audio(DiskFiles::findAssetsDir() + "/sound"),
      options_(std::move(options)) {
    startOffscreenQt();
    // Must be set before `Parts` is made, since its web views take whichever network is in use.
    // The pointers below lead into `Parts`, so they have to wait for it.
    if (!options_.http) options_.http = &http;
    if (!options_.audio) options_.audio = &audio;
    parts_ = std::make_unique<Parts>(options_, *options_.http, prompter);
    if (!options_.files) options_.files = &parts_->files;
    if (!options_.plugins) options_.plugins = &parts_->plugins;
    if (!options_.webViews) options_.webViews = &parts_->webViews;
    if (!options_.graphics) options_.graphics = &parts_->graphics;
    if (!options_.library) options_.library = &parts_->library;
    restartPlayer();
}

// Defined here because `Parts` is incomplete in the header, and deleting it needs the whole type.
HeadlessHost::~HeadlessHost() = default;

WindowlessWebViews& HeadlessHost::webViews() {
    return parts_->webViews;
}

StandInPlugins& HeadlessHost::plugins() {
    return parts_->plugins;
}

void HeadlessHost::restartPlayer() {
    // The old player goes before the new one is made, so the two never share the host.
    player_.reset();
    system.exitRequested = false;
    const rt::Host host{clock,          parts_->random,   graphics(),         *options_.audio,
                        *options_.http, *options_.files,  *options_.webViews, *options_.plugins,
                        system,         options_.settings};
    player_ = std::make_unique<rt::Player>(host, *options_.library);
}

void HeadlessHost::tick(int count) {
    for (int i = 0; i < count; ++i, ++frameCount_) {
        // The difference of two rounded-down times keeps rounding from adding up: at 30 frames a
        // second the waits are 33, 33 and 34 ms, exactly 100 together.
        wait((frameCount_ + 1) * 1000 / rt::kFrameRate - frameCount_ * 1000 / rt::kFrameRate);
        player_->tick();
    }
}

void HeadlessHost::wait(std::int64_t ms) {
    const std::int64_t endMs = clock.elapsedMs() + ms;
    // The next timer is asked for anew each time, since a callback may set another. From 100 ms,
    // `wait(50)` with a timer at 120 that sets one for 130 stops the clock at 120, 130 and 150.
    for (auto dueMs = player_->nextTimerMs(); dueMs && *dueMs <= endMs; dueMs = player_->nextTimerMs()) {
        clock.advanceTo(*dueMs);
        player_->runTimers();
    }
    clock.advanceTo(endMs);
}

void HeadlessHost::click(rt::Point point) {
    player_->pointer().press(point);
    player_->pointer().release(point);
    wait(1);
}

void HeadlessHost::screenshot(const std::string& path, double scale) {
    const rt::Rect view = player_->visibleArea();
    FrameRenderer renderer;
    // The size is rounded to whole pixels: a view of 640 by 480 at scale 0.5 gives 320 by 240.
    renderer.render(player_->record(), view, QSizeF(view.width * scale, view.height * scale).toSize());
    if (!renderer.image().save(QString::fromStdString(path)))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace platform
