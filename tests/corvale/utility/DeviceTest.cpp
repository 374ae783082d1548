/*
 * Plants a device description in the headless host and checks what Device, DisplayInfo and
 * DisplayUtil derive from it. The order is runOn(), then display.setup(), then the margins and
 * conversions, because setup() works from the planted screen and safe area. The last test leaves
 * setup() out to pin the fallback values and their warnings.
 */
#include "corvale/utility/Device.h"

#include <gmock/gmock.h>

#include "corvale/CorvaleFixture.h"
#include "corvale/utility/DisplayUtil.h"

namespace corvale {
namespace {

class DeviceTest : public CorvaleFixture {
protected:
    void runOn(const char* manufacturer, const char* os, int width = 320, int height = 640,
               rt::Rect safeArea = {}) {
        // The os comes first here, the reverse of runOn()'s parameters; both are strings, so a
        // swap would still compile.
        host.system.deviceInfo = {os, manufacturer, "", width, height, safeArea};
    }

    DisplayInfo& display = Device::display();
};

TEST_F(DeviceTest, TellsSystemsAndModelsApart) {
    struct Case {
        const char *manufacturer, *os, *name, *version;
        std::optional<std::string_view> hardware = {};
        bool notch = false, island = false;
    };
    // The manufacturer decides before the os text: the sixth row mentions Windows and an iPhone
    // model and is still android. An unreadable version becomes "-1". Outside iOS the hardware is
    // empty, not "unknown".
    const Case cases[] = {
        {"iOS", "iPhone OS 17.4 iPhone15,2", "ios", "17.4", "iphone_14_pro", true, true},
        {"iOS", "iPhone OS 15.1 iPhone10,6", "ios", "15.1", "iphone_x", true},
        {"iOS", "iPhone OS 16.0 iPhone14,6", "ios", "16.0", "iphone_se_3rd"},
        {"iOS", "iPadOS 17.1 iPad13,10", "ios", "17.1", "ipad_pro_12.9_5th"},
        {"iOS", "iPhone", "ios", "-1", "unknown"},
        {"Android Linux", "Windows iPhone15,2", "android", "-1"},
        {"PC", "Windows 11", "windows", "11"},
        {"PC", "Linux 6.1", "other", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        runOn(c.manufacturer, c.os);
        EXPECT_EQ(Device::osName(), c.name);
        EXPECT_EQ(Device::osVersion(), c.version);
        EXPECT_EQ(Device::hardware(), c.hardware);
        EXPECT_EQ(Device::hasNotch(), c.notch);
        EXPECT_EQ(Device::hasDynamicIsland(), c.island);
    }
}

TEST_F(DeviceTest, FitsTheStageToTheScreen) {
    struct Case {
        const char* system;
        int width, height;
        rt::Rect safeArea;
        double top, bottom;
        rt::Point offset;
    };
    // The figures fit a 640 by 1120 stage, drawn at 0.5 as 320 by 560. A 640 high screen then
    // leaves 40 above it, or 80 in stage units. The third row would reach 240 but is held at 150.
    // In the fourth, the iOS safe area starts at 30, so 40 - 30 = 10 gives a top margin of 20.
    const Case cases[] = {
        {"Android", 320, 640, {0, 0, 320, 640}, 80, 80, {0, 40}},
        {"Android", 320, 640, {0, 40, 320, 600}, 40, 40, {0, 20}},
        {"Android", 320, 800, {0, 0, 320, 800}, 150, 150, {0, 120}},
        {"iOS", 320, 640, {0, 30, 320, 600}, 20, 60, {0, 40}},
        {"iOS", 480, 560, {0, 10, 480, 550}, -20, 0, {80, 0}},
        {"Windows", 320, 500, {0, 20, 320, 400}, 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        runOn(c.system, c.system, c.width, c.height, c.safeArea);
        display.setup(root());
        EXPECT_EQ(display.scale(), 0.5);
        EXPECT_EQ(display.adjustTop(), c.top);
        EXPECT_EQ(display.adjustBottom(), c.bottom);
        EXPECT_EQ(DisplayUtil::stageToDisplay({0, 0}), c.offset);
    }
}

TEST_F(DeviceTest, LimitsConversionsAndReport) {
    runOn("Android", "Linux", 320, 640, {0, 0, 320, 640});
    // The two numbers cap the margins, which would otherwise both be 80. A rectangle at (10, 20)
    // is halved to (5, 10) and moved down by 40; its size is only halved.
    display.setup(root(), 40, 60);
    EXPECT_EQ(DisplayUtil::stageToDisplayRect(10, 20, 30, 40), (rt::Rect{5, 50, 15, 20}));
    EXPECT_EQ(DisplayUtil::displayToStageRect(5, 50, 15, 20), (rt::Rect{10, 20, 30, 40}));
    Device::INFO();
    EXPECT_THAT(host.system.logLines.back(),
                testing::EndsWith("\n\n[Display]\n  safeArea.width  : 640\n  safeArea.height : 1280\n"
                                  "  adjustTop    : 40\n  adjustBottom : 60\n"));

    display.DEBUG_drawSafeArea();
    display.DEBUG_drawSafeArea();
    EXPECT_EQ(root().numChildren(), 1);
    display.DEBUG_reset();
    EXPECT_EQ(root().numChildren(), 0);
}

TEST_F(DeviceTest, WarnsBeforeSetup) {
    EXPECT_EQ(display.adjustTop(), 0);
    EXPECT_EQ(host.system.countLogged("[DisplayInfo] <WARNING> setupCheck() @ Not initialize."), 1);
    EXPECT_EQ(DisplayUtil::displayToStage({3, 4}), (rt::Point{3, 4}));
    EXPECT_EQ(host.system.countLogged("[DisplayUtil] <WARNING> Not initialize."), 1);
}

}  // namespace
}  // namespace corvale
