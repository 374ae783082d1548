/*
 * Keeps one lazily created App that holds the app's identity and owns its per-frame services.
 * setup() fills in the fields and creates the FrameUpdater, which the service getters need. Each
 * getter builds its service on first use and registers it through stepped().
 */
#include "corvale/app/App.h"

#include "corvale/app/FrameUpdater.h"
#include "corvale/app/LogViewer.h"
#include "corvale/utility/AppUtil.h"
#include "corvale/utility/Delay.h"
#include "corvale/utility/Fade.h"
#include "runtime/Player.h"
#include "runtime/host/Settings.h"

#include <stdexcept>

namespace corvale {
namespace {

std::unique_ptr<App> instance;

}  // namespace

App::App() = default;
App::~App() = default;

// A repeated call overwrites the fields, including a domain given earlier to setJishaDomain(), but
// keeps the existing updater and its targets.
void App::setup(rt::Container& stage, int appId, std::string appName, std::string prefix,
                std::string scheme) {
    App& app = shared();
    app.stage_ = &stage;
    app.fps_ = rt::player().frameRate();
    app.id_ = appId;
    app.name_ = std::move(appName);
    app.prefix_ = std::move(prefix);
    app.scheme_ = std::move(scheme);
    app.ver_ = AppUtil::getAppVerFromManifest();
    app.airVer_ = AppUtil::getAirVerFromManifest();
    app.jishaDomain_ = rt::host().settings.get("domain");
    if (!app.frameUpdater_) {
        app.frameUpdater_ = std::make_unique<FrameUpdater>(rt::player());
    }
}

void App::reset() {
    instance.reset();
}

App& App::shared() {
    if (!instance) {
        instance.reset(new App);
    }
    return *instance;
}

// The service is registered only when it is created, so later calls just return it.
template <class Service, class... Args>
Service& App::stepped(std::unique_ptr<Service>& service, Args... args) {
    if (!frameUpdater_) {
        throw std::logic_error("App::setup() を先に呼んでください。");
    }
    if (!service) {
        service = std::make_unique<Service>(args...);
        frameUpdater_->add(*service);
    }
    return *service;
}

Fade& App::fade() {
    return stepped(fade_, false);
}

Delay& App::delay() {
    return stepped(delay_, false);
}

LogViewer& App::logViewer() {
    if (!logViewer_) {
        // The viewer is told its updater so that its dispose() can unregister it before its memory
        // goes.
        stepped(logViewer_, stage_).setFrameUpdater(frameUpdater_.get());
    }
    return *logViewer_;
}

}  // namespace corvale
