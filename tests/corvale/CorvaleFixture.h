#pragma once

#include <gtest/gtest.h>

#include "corvale/Corvale.h"
#include "platform/headless/HeadlessHost.h"
#include "runtime/display/Clip.h"

namespace corvale {

/// A running player, with the framework's static state cleared afterwards.
class CorvaleFixture : public testing::Test {
protected:
    ~CorvaleFixture() override { Corvale::reset(); }

    rt::Container& root() { return host.player().root(); }
    void tap(const rt::DisplayObject& object) { host.click(object.globalBounds().center()); }

    platform::HeadlessHost host;
};

}  // namespace corvale
