/*
 * Builds a single text report of module versions and clears the framework's per-run state. INFO()
 * starts from a heading made by Log, appends one block per group through listGroup(), and hands
 * the finished text to Log::print(). The versions come from the VERSION members of the listed
 * classes, so the report needs no App::setup() and creates no service. reset() is separate from
 * the report and only passes the call on to App and Device.
 */
#include "corvale/Corvale.h"

#include "corvale/app/App.h"
#include "corvale/app/FrameUpdater.h"
#include "corvale/app/LogViewer.h"
#include "corvale/core/Log.h"
#include "corvale/pop/BaseVideoLoading.h"
#include "corvale/pop/ConnectingPop.h"
#include "corvale/pop/DefaultNetworkErrorPop.h"
#include "corvale/pop/DefaultVideoLoading.h"
#include "corvale/pop/ErrorPop.h"
#include "corvale/utility/ApiUtil.h"
#include "corvale/utility/AppUtil.h"
#include "corvale/utility/ArrayUtil.h"
#include "corvale/utility/BitmapUtil.h"
#include "corvale/utility/CSVUtil.h"
#include "corvale/utility/Capture.h"
#include "corvale/utility/Color.h"
#include "corvale/utility/Delay.h"
#include "corvale/utility/Device.h"
#include "corvale/utility/DisplayUtil.h"
#include "corvale/utility/DrawUtil.h"
#include "corvale/utility/Easing.h"
#include "corvale/utility/Fade.h"
#include "corvale/utility/FileUtil.h"
#include "corvale/utility/K3.h"
#include "corvale/utility/MathF.h"
#include "corvale/utility/McUtil.h"
#include "corvale/utility/Queue.h"
#include "corvale/utility/Random.h"
#include "corvale/utility/Str.h"
#include "corvale/utility/TimeUtil.h"
#include "corvale/utility/TypeWriter.h"
#include "corvale/utility/Ver.h"

namespace corvale {
namespace {

// One row of a group. Both members are views, so the text behind them must outlive the listGroup()
// call, as the string literals used for the names do.
struct Module {
    std::string_view name;
    std::string_view version;
};

// Rows keep the order of the list. The title "App" with the module App at 1.0.1 gives "[App]",
// then "  App : 1.0.1" indented by two spaces, then a blank line that parts this group from the
// next.
std::string listGroup(std::string_view title, std::initializer_list<Module> modules) {
    std::string text = Str::format("[{0}]\n", title);
    for (const Module& module : modules) {
        text += Str::format("  {0} : {1}\n", module.name, module.version);
    }
    return text + "\n";
}

}  // namespace

// The text is gathered first and printed by one call, so no other log line can fall between two
// groups. Log::print() turns to stderr when no player runs, so this can be called then too.
void Corvale::INFO() {
    std::string text = Log::reportHeading("Corvale", VERSION);
    text += listGroup(
        "App",
        {{"App", App::VERSION}, {"FrameUpdater", FrameUpdater::VERSION}, {"LogViewer", LogViewer::VERSION}});
    // Queue is a template, so one instantiation has to be named to reach its VERSION.
    text += listGroup("Utility", {{"Str", Str::VERSION},
                                  {"K3", K3::VERSION},
                                  {"MathF", MathF::VERSION},
                                  {"Color", Color::VERSION},
                                  {"Random", Random::VERSION},
                                  {"Queue", Queue<int>::VERSION},
                                  {"Easing", Easing::VERSION},
                                  {"Fade", Fade::VERSION},
                                  {"Delay", Delay::VERSION},
                                  {"Capture", Capture::VERSION},
                                  {"Ver", Ver::VERSION},
                                  {"Device", Device::VERSION},
                                  {"ApiUtil", ApiUtil::VERSION},
                                  {"AppUtil", AppUtil::VERSION},
                                  {"ArrayUtil", ArrayUtil::VERSION},
                                  {"BitmapUtil", BitmapUtil::VERSION},
                                  {"CSVUtil", CSVUtil::VERSION},
                                  {"DisplayUtil", DisplayUtil::VERSION},
                                  {"DrawUtil", DrawUtil::VERSION},
                                  {"FileUtil", FileUtil::VERSION},
                                  {"McUtil", McUtil::VERSION},
                                  {"TimeUtil", TimeUtil::VERSION},
                                  {"TypeWriter", TypeWriter::VERSION}});
    text += listGroup("Pop", {{"BaseVideoLoading", BaseVideoLoading::VERSION},
                              {"DefaultVideoLoading", DefaultVideoLoading::VERSION},
                              {"ConnectingPop", ConnectingPop::VERSION},
                              {"ErrorPop", ErrorPop::VERSION},
                              {"DefaultNetworkErrorPop", DefaultNetworkErrorPop::VERSION}});
    Log::print(text);
}

// App's services are destroyed before Device::reset() runs. LogViewer takes its clips off the
// stage and drops its tick subscription at that point, which is why the player must still be
// there.
void Corvale::reset() {
    App::reset();
    Device::reset();
}

}  // namespace corvale
