#pragma once

#include "corvale/app/IFrameUpdate.h"
#include "corvale/app/ILogger.h"
#include "corvale/core/BaseClass.h"
#include "corvale/core/IDisposable.h"
#include "corvale/core/Log.h"
#include "runtime/Geometry.h"
#include "runtime/Ref.h"
#include "runtime/Signal.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace rt {
class Clip;
class Container;
}  // namespace rt

namespace corvale {

class IFrameUpdater;

/// A log console that floats over the app. Once disposed, it ignores every call.
class LogViewer : public BaseClass, public IDisposable, public ILogger, public IFrameUpdate {
public:
    static constexpr std::string_view VERSION = "1.2.1";
    static constexpr double MIN_WIDTH = 315;
    static constexpr double MIN_HEIGHT = 40;

    /// A position or size; absent keeps the present one.
    using Measure = std::optional<double>;

    explicit LogViewer(rt::Container* parent = nullptr, double x = 0, double y = 0, double width = MIN_WIDTH,
                       double height = 100, bool debugLog = false);
    ~LogViewer() override;

    /// The updater that the viewer leaves when it is disposed.
    void setFrameUpdater(IFrameUpdater* updater) { frameUpdater_ = updater; }
    void kill() { dispose(); }
    void dispose() override;
    void updateFrame(double) override { raise(); }

    void log(std::string_view level, std::string_view message, const Name& writer = {}) override;
    void debug(std::string_view message, const Name& writer = {}) override;
    void info(std::string_view message, const Name& writer = {}) override;
    void warning(std::string_view message, const Name& writer = {}) override;
    void error(std::string_view message, const Name& writer = {}) override;
    void clear();

    /// These show and hide the body; the dot stays.
    void show();
    void close();

    /// One line for each entry of the buffer, as copyLogs() puts them on the clipboard.
    std::vector<std::string> getLogs() const;
    void copyLogs();

    void setParent(rt::Container* container, Measure x = {}, Measure y = {}, Measure width = {},
                   Measure height = {});
    void setSize(Measure width, Measure height, Measure x = {}, Measure y = {});
    void setPos(Measure x = {}, Measure y = {});
    void setColor(std::uint32_t fontColor = 0xFFFFFF, std::uint32_t backgroundColor = 0,
                  double backgroundAlpha = 0.5);
    void setDotColor(std::uint32_t dotColor = 0xFFFF55);
    void setBufferSize(unsigned lines) { bufferLimit_ = lines; }
    void setLogSeparator(std::string separator = " ") { separator_ = std::move(separator); }
    /// The viewer adds no entries and no heading of its own.
    void enableSilentMode() { isSilent_ = true; }
    /// Silent, and copied as tab-separated columns.
    void enableSpreadSheetMode();

private:
    bool isBuilt() const { return body_ != nullptr; }
    void listen();
    void append(Log entry);
    std::string copyLine(const Log& entry) const;
    void refresh();
    void raise();
    void toggleMaximised();
    void applySize(Measure width, Measure height);
    void moveTo(double x, double y);

    rt::Ref<rt::Clip> body_;
    rt::Ref<rt::Clip> dot_;
    std::weak_ptr<rt::Container> parent_;
    IFrameUpdater* frameUpdater_ = nullptr;
    std::vector<rt::Subscription> listeners_;

    rt::Rect home_;  ///< Where it returns to from being maximised.
    double width_ = MIN_WIDTH;
    double height_ = MIN_HEIGHT;
    bool isMaximised_ = false;
    std::uint32_t fontColor_ = 0xFFFFFF;
    int raiseCounter_ = -1;

    std::deque<Log> entries_;  ///< Oldest first.
    std::size_t bufferLimit_ = 500;
    std::string separator_ = " ";
    bool isSilent_ = false;
    bool isSpreadSheet_ = false;
};

}  // namespace corvale
