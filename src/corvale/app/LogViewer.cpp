/*
 * Shows the newest log entries as rows of text in a clip, next to a dot that toggles the clip's
 * visibility. Messages pass through log() and append() into a bounded buffer, from which refresh()
 * rebuilds the rows. Size and position requests end in applySize() and moveTo(), while home_
 * remembers the place outside the maximised state. body_ also marks whether the viewer is alive:
 * dispose() empties it, and the methods that touch the clips from outside test isBuilt() first.
 */
#include "corvale/app/LogViewer.h"

#include "corvale/app/IFrameUpdater.h"
#include "corvale/utility/Str.h"
#include "corvale/utility/TimeUtil.h"
#include "runtime/Player.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/host/System.h"

#include <algorithm>

namespace corvale {
namespace {

constexpr double HEADER_HEIGHT = 20;
constexpr double LINE_HEIGHT = 15;
// Counted in calls of raise(), not in milliseconds.
constexpr int RAISE_INTERVAL = 20;
constexpr std::uint32_t WARNING_COLOR = 0xF3981D;
constexpr std::uint32_t ERROR_COLOR = 0xE8383D;

std::string shortTime(Date time) {
    return Str::dateFormat(time, "MM/dd HH:mm:ss");
}

/// Absent for a level word that the viewer does not show.
std::optional<std::uint32_t> colorOf(std::string_view level, std::uint32_t fontColor) {
    if (level == Log::LEVEL_DEBUG || level == Log::LEVEL_INFO) {
        return fontColor;
    }
    if (level == Log::LEVEL_WARNING) {
        return WARNING_COLOR;
    }
    return level == Log::LEVEL_ERROR ? std::optional(ERROR_COLOR) : std::nullopt;
}

// Only copied text carries these tags; on screen the colour tells the levels apart.
std::string_view tagOf(std::string_view level) {
    return level == Log::LEVEL_WARNING ? Log::WARNING_TAG : level == Log::LEVEL_ERROR ? Log::ERROR_TAG : "";
}

// A missing name leaves out the separator as well, so no gap remains before the message.
std::string bracketedName(const Log& entry, const std::string& separator) {
    return entry.name() ? "[" + *entry.name() + "]" + separator : "";
}

}  // namespace

LogViewer::LogViewer(rt::Container* parent, double x, double y, double width, double height, bool debugLog)
    : BaseClass("LogViewer", debugLog),
      body_(rt::make<rt::Clip>("LogViewerBody")),
      dot_(rt::make<rt::Clip>("LogViewerDot")),
      home_{x, y, width, height} {
    logDebug("init() @ 初期化");
    body_->setPointerEnabled(false);
    body_->child("lines")->setPointerEnabled(false);
    listen();
    setParent(parent, x, y, width, height);
}

// The qualified call fixes which dispose() runs during destruction. After an earlier dispose() it
// returns at once.
LogViewer::~LogViewer() {
    LogViewer::dispose();
}

void LogViewer::listen() {
    const auto onRelease = [this](const rt::Ref<rt::Clip>& button, auto action) {
        // The action is captured by copy because the parameter is gone once onRelease() returns,
        // while the handler lives on in listeners_.
        listeners_.push_back(button->released.subscribe([action](const rt::PointerEvent&) { action(); }));
    };
    onRelease(dot_, [this] { body_->setVisible(!body_->visible()); });
    onRelease(body_->child("maximiseBtn"), [this] { toggleMaximised(); });
    onRelease(body_->child("copyBtn"), [this] { copyLogs(); });
    onRelease(body_->child("clearBtn"), [this] { clear(); });
    // The viewer listens to the player itself, so its clock and raising also work without a
    // FrameUpdater.
    listeners_.push_back(rt::player().ticked.subscribe([this] {
        body_->child<rt::TextField>("time")->setText("現在日時: " + shortTime(TimeUtil::now()));
        raise();
    }));
}

void LogViewer::dispose() {
    if (!isBuilt()) {
        return;
    }
    if (IFrameUpdater* updater = std::exchange(frameUpdater_, nullptr)) {
        updater->remove(*this);
    }
    listeners_.clear();
    parent_.reset();
    // body_ is empty before the clip leaves its parent, so a call that comes back during the
    // removal already finds the viewer disposed.
    std::exchange(body_, nullptr)->removeFromParent();
    std::exchange(dot_, nullptr)->removeFromParent();
    entries_.clear();
}

// Each line of the message becomes its own entry with the same time and writer, and counts
// separately towards the buffer limit. The rows are rebuilt once, after the last line.
void LogViewer::log(std::string_view level, std::string_view message, const Name& writer) {
    if (!isBuilt()) {
        return;
    }
    const Date now = TimeUtil::now();
    for (std::string& line : Str::split(message, "\n")) {
        append({level, now, std::move(line), writer});
    }
    refresh();
}

void LogViewer::debug(std::string_view message, const Name& writer) {
    log(Log::LEVEL_DEBUG, message, writer);
}

void LogViewer::info(std::string_view message, const Name& writer) {
    log(Log::LEVEL_INFO, message, writer);
}

void LogViewer::warning(std::string_view message, const Name& writer) {
    log(Log::LEVEL_WARNING, message, writer);
}

void LogViewer::error(std::string_view message, const Name& writer) {
    log(Log::LEVEL_ERROR, message, writer);
}

// One entry goes in and at most one comes out: at the default limit of 500, the 501st pushes out
// the oldest.
void LogViewer::append(Log entry) {
    entries_.push_back(std::move(entry));
    if (entries_.size() > bufferLimit_) {
        entries_.pop_front();
    }
}

void LogViewer::clear() {
    if (!isBuilt()) {
        return;
    }
    entries_.clear();
    refresh();
    if (!isSilent_) {
        append({Log::LEVEL_DEBUG, TimeUtil::now(), "----- 操作ログ: ログクリア -----", name});
    }
}

void LogViewer::show() {
    if (isBuilt()) {
        body_->show();
    }
}

void LogViewer::close() {
    if (isBuilt()) {
        body_->hide();
    }
}

// In normal mode a warning from "Net" becomes "[MM/dd HH:mm:ss] [Net] ", then the tag and the
// message. Spreadsheet mode writes the year too and keeps an empty field for a missing name, so
// that the columns stay aligned.
std::string LogViewer::copyLine(const Log& entry) const {
    std::string line =
        isSpreadSheet_ ? Str::dateFormat(entry.time(), "yyyy/MM/dd HH:mm:ss") + separator_ +
                             entry.name().value_or("") + separator_
                       : "[" + shortTime(entry.time()) + "]" + separator_ + bracketedName(entry, separator_);
    return line.append(tagOf(entry.level())).append(entry.message());
}

std::vector<std::string> LogViewer::getLogs() const {
    std::vector<std::string> lines;
    for (const Log& entry : entries_) {
        lines.push_back(copyLine(entry));
    }
    return lines;
}

void LogViewer::copyLogs() {
    if (!isBuilt()) {
        return;
    }
    const std::string& time = body_->child<rt::TextField>("time")->text();
    // The time comes from the text field, hence from the last tick, with its label changed to that
    // of a log capture.
    const std::string heading = isSilent_ ? "" : Str::replaceAll(time, "現在日時", "ログ取得日時") + "\n\n";
    rt::host().system.setClipboard(heading + Str::join(getLogs(), "\n"));
    if (!isSilent_) {
        // Written after the clipboard is filled, so the notice is not part of the copied text.
        info("コピーしました。", name);
    }
}

// The tab is an ordinary separator setting, so a later setLogSeparator() replaces it.
void LogViewer::enableSpreadSheetMode() {
    isSpreadSheet_ = true;
    enableSilentMode();
    setLogSeparator("\t");
}

// Null detaches the viewer, which goes on collecting entries. The container must be owned by a
// shared pointer, and the viewer holds it only weakly, so it does not keep the container alive.
void LogViewer::setParent(rt::Container* container, Measure x, Measure y, Measure width, Measure height) {
    if (!isBuilt()) {
        return;
    }
    parent_.reset();
    body_->removeFromParent();
    dot_->removeFromParent();
    if (container) {
        parent_ = std::static_pointer_cast<rt::Container>(container->shared_from_this());
        container->addChild(body_);
        container->addChild(dot_);
    }
    setSize(width, height, x, y);
}

void LogViewer::setSize(Measure width, Measure height, Measure x, Measure y) {
    if (!isBuilt()) {
        return;
    }
    applySize(width, height);
    // home_ takes the size after clamping: a request for 100 by 200 is stored as 315 by 200. An
    // absent measure compares as not greater than 0 and so changes nothing.
    home_.width = width > 0 ? width_ : home_.width;
    home_.height = height > 0 ? height_ : home_.height;
    setPos(x, y);
}

void LogViewer::setPos(Measure x, Measure y) {
    if (!isBuilt()) {
        return;
    }
    home_.x = x.value_or(home_.x);
    home_.y = y.value_or(home_.y);
    // An absent coordinate falls back to where the body is now, which differs from home_ while
    // maximised.
    moveTo(x.value_or(body_->x()), y.value_or(body_->y()));
}

void LogViewer::setColor(std::uint32_t fontColor, std::uint32_t backgroundColor, double backgroundAlpha) {
    if (!isBuilt()) {
        return;
    }
    fontColor_ = fontColor;
    body_->child<rt::TextField>("time")->block().style.color = fontColor;
    body_->setParam("back", Str::uintToColor(backgroundColor));
    body_->setParam("opacity", Str::fromNumber(backgroundAlpha));
    // Rows carry their own copy of the colour, so they must be rebuilt. Warnings and errors keep
    // their fixed colours.
    refresh();
}

void LogViewer::setDotColor(std::uint32_t dotColor) {
    if (isBuilt()) {
        dot_->setParam("ink", Str::uintToColor(dotColor));
    }
}

void LogViewer::applySize(Measure width, Measure height) {
    width_ = width > 0 ? std::max(*width, MIN_WIDTH) : width_;
    height_ = height > 0 ? std::max(*height, MIN_HEIGHT) : height_;
    body_->setParam("w", Str::fromNumber(width_));
    body_->setParam("h", Str::fromNumber(height_));
    refresh();
}

void LogViewer::moveTo(double x, double y) {
    body_->setPosition(x, y);
    dot_->setPosition(x, y);
}

void LogViewer::toggleMaximised() {
    isMaximised_ = !isMaximised_;
    body_->child<rt::TextField>("maximiseBtn.label")->setText(isMaximised_ ? "▲" : "▼");
    if (isMaximised_ && parent_.expired()) {
        return;
    }
    // moveTo() and applySize() are used here because setPos() and setSize() would overwrite home_,
    // the place to return to.
    const rt::Rect area = isMaximised_ ? rt::Rect{0, 0, rt::kStageWidth, rt::kStageHeight} : home_;
    moveTo(area.x, area.y);
    applySize(area.width, area.height);
}

void LogViewer::refresh() {
    const auto lines = body_->child("lines");
    lines->removeChildren();
    rt::TextBlock block = body_->child<rt::TextField>("lineStyle")->block();
    block.box = rt::Rect{0, 0, width_, LINE_HEIGHT};
    // A height of 100 leaves 80 below the header, room for 5 whole rows; of 8 entries the first 3
    // are then passed over. height_ is at least 40, so there is room for one row or more.
    const auto room = static_cast<std::ptrdiff_t>((height_ - HEADER_HEIGHT) / LINE_HEIGHT);
    for (auto entry = entries_.end() - std::min(room, std::ssize(entries_)); entry != entries_.end();
         ++entry) {
        if (const auto color = colorOf(entry->level(), fontColor_)) {
            block.text =
                "[" + shortTime(entry->time()) + "]  " + bracketedName(*entry, " ") + entry->message();
            block.style.color = *color;
            // Counting the rows already made, not the entries, leaves no gap where an entry has no
            // colour and is skipped.
            const double top = lines->numChildren() * LINE_HEIGHT;
            lines->addNew<rt::TextField>(block)->setY(top);
        }
    }
}

// The tick handler and updateFrame() share this counter, which advances only while a parent
// exists. It starts at -1, so the first raise comes on the 21st call and later ones every 20
// calls. The dot follows the body, as in setParent().
void LogViewer::raise() {
    const auto parent = parent_.lock();
    if (parent && ++raiseCounter_ >= RAISE_INTERVAL) {
        raiseCounter_ = 0;
        parent->addChild(body_);
        parent->addChild(dot_);
    }
}

}  // namespace corvale
