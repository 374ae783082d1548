#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace rt {
class Container;
}

namespace corvale {

class Delay;
class Fade;
class FrameUpdater;
class IErrorReporter;
class LogViewer;

/// The application registry: who the app is, and the per-frame services that everybody shares.
class App {
public:
    static constexpr std::string_view VERSION = "1.0.1";

    /// `stage` is the root of the display tree.
    static void setup(rt::Container& stage, int appId, std::string appName, std::string prefix,
                      std::string scheme);
    static void setJishaDomain(std::string domain) { shared().jishaDomain_ = std::move(domain); }
    /// Back to the state before setup(), for the next game of this process.
    static void reset();

    static int id() { return shared().id_; }
    static const std::string& name() { return shared().name_; }
    static const std::string& prefix() { return shared().prefix_; }
    static const std::string& scheme() { return shared().scheme_; }
    static const std::string& ver() { return shared().ver_; }
    /// The runtime's version.
    static const std::string& airVer() { return shared().airVer_; }
    /// Null before setup().
    static rt::Container* stage() { return shared().stage_; }
    static double fps() { return shared().fps_; }
    /// The host of the maker's own pages.
    static const std::string& jishaDomain() { return shared().jishaDomain_; }
    static App& shared();

    ~App();

    /// Null before setup().
    FrameUpdater* frameUpdater() const { return frameUpdater_.get(); }
    /// These three are made on first use, which must come after setup(), and are stepped every frame.
    Fade& fade();
    Delay& delay();
    LogViewer& logViewer();

    /// The reporter is not owned.
    void setErrorReporter(IErrorReporter* reporter) { errorReporter_ = reporter; }
    IErrorReporter* errorReporter() const { return errorReporter_; }

private:
    App();

    template <class Service, class... Args>
    Service& stepped(std::unique_ptr<Service>& service, Args... args);

    rt::Container* stage_ = nullptr;
    double fps_ = -1;
    int id_ = -1;
    std::string name_;
    std::string prefix_;
    std::string scheme_;
    std::string ver_;
    std::string airVer_;
    std::string jishaDomain_;
    std::unique_ptr<FrameUpdater> frameUpdater_;  ///< Declared before its targets, so that it outlives them.
    std::unique_ptr<Fade> fade_;
    std::unique_ptr<Delay> delay_;
    std::unique_ptr<LogViewer> logViewer_;
    IErrorReporter* errorReporter_ = nullptr;
};

}  // namespace corvale
