/*
 * Follows log lines from the classes that write them to the console and to an optional mirror
 * logger, and checks the JSON form of error reports. The host collects console lines in order,
 * while Mirror records level, name and message as one string each. Without a player the same lines
 * go to stderr.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "corvale/CorvaleFixture.h"
#include "corvale/app/ILogger.h"
#include "corvale/core/BaseClass.h"
#include "corvale/core/BaseSpriteClass.h"
#include "corvale/core/ErrorInfo.h"
#include "corvale/core/Log.h"
#include "corvale/utility/Str.h"

namespace corvale {
namespace {

using testing::ElementsAre;

// The four level methods funnel into log(), so each call leaves one record; a missing name is
// written as "-".
struct Mirror : ILogger {
    void log(std::string_view level, std::string_view message, const Name& name) override {
        calls.push_back(Str::format("{0} {1} {2}", level, name.value_or("-"), message));
    }
    void debug(std::string_view message, const Name& name) override { log("debug", message, name); }
    void info(std::string_view message, const Name& name) override { log("info", message, name); }
    void warning(std::string_view message, const Name& name) override { log("warning", message, name); }
    void error(std::string_view message, const Name& name) override { log("error", message, name); }

    std::vector<std::string> calls;
};

// The using-declarations make the inherited members public here, so a test can call them directly.
struct Service : BaseClass {
    using BaseClass::BaseClass;
    using BaseClass::isActive, BaseClass::logError, BaseClass::logWarning;
};

using Logging = CorvaleFixture;

TEST_F(Logging, LinesGoToConsoleAndMirrorAndDebugOnlyWhenSwitchedOn) {
    Mirror mirror;
    // Debug logging starts switched off: onDeactivate() changes the state but writes no line.
    Service service("Svc", false, &mirror);
    service.onDeactivate();
    EXPECT_FALSE(service.isActive);
    service.setDebugLogEnabled();
    service.onActivate();
    EXPECT_TRUE(service.isActive);
    service.logWarning("careful");
    // Detaches the mirror; the error that follows appears on the console alone.
    service.setLogger(nullptr);
    service.logError("broken");

    EXPECT_THAT(host.system.logLines,
                ElementsAre("[Svc] onActivate()", "[Svc] <WARNING> careful", "[Svc] <ERROR> broken"));
    EXPECT_THAT(mirror.calls, ElementsAre("info Svc onActivate()", "warning Svc careful"));
}

TEST_F(Logging, ADisplayObjectLogsUnderItsPresentName) {
    const auto sprite = rt::make<BaseSpriteClass>("Before", true);
    // The name is read when the line is written, so renaming between two calls changes the prefix
    // of the second.
    sprite->exit();
    sprite->setName("After");
    sprite->exit();
    EXPECT_THAT(host.system.logLines, ElementsAre("[Before] exit()", "[After] exit()"));
}

TEST_F(Logging, TheVersionListingIsOneText) {
    Corvale::INFO();
    ASSERT_EQ(host.system.logLines.size(), 1u);
    EXPECT_THAT(
        host.system.logLines[0],
        testing::StartsWith("\n====================\n Corvale: 1.7.4\n====================\n\n[App]\n"
                            "  App : 1.0.1\n  FrameUpdater : 1.0.1\n  LogViewer : 1.2.1\n\n[Utility]\n"));
}

// A plain TEST, without the fixture, so no host is there to collect the line. Capturing has to
// start before the call.
TEST(Log, WritesEvenWithoutAPlayer) {
    testing::internal::CaptureStderr();
    Log::logInfo("Main", "early");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Main] early\n");
}

TEST(ErrorInfo, ReportsItselfAsJson) {
    // The byte 0xFF is not valid UTF-8, on which nlohmann's dump throws by default; the report has
    // to replace it with U+FFFD instead.
    const auto report = ErrorInfo::makeAlert("Shop", "buy", {{"price", 5}, {"reply", "\xFF"}});
    // Compared after parsing, so key order and spacing in the text do not matter.
    EXPECT_EQ(nlohmann::json::parse(report.toJSONString()), R"({
        "level": 6, "levelCode": "alert", "className": "Shop", "methodName": "buy", "eventName": "Shop-buy",
        "data": {"price": 5, "reply": "\uFFFD"}})"_json);
    EXPECT_EQ(ErrorInfo("Shop", "", {}).levelCode(), "error");
    // Numbers outside the known levels, above or below, give a name instead of failing.
    EXPECT_EQ(LogLevel::toCode(8), "unknown");
    EXPECT_EQ(LogLevel::toCode(-1), "unknown");
}

}  // namespace
}  // namespace corvale
