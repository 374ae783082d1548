/*
 * Checks that 100,000 nested brackets in a plugin's data read as an empty field without a crash,
 * and that a huge error code is clamped to INT_MAX.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/system/Utils/PluginLink.h"
#include "game/ump/FormError.h"

namespace game {
namespace {

TEST(PluginEvent, DataThatIsAbsurdDoesNoHarm) {
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_EQ((PluginEvent{"failed", R"({"error":)" + bottomless + "}"}.field("error")), "");

    const auto error = ump::FormError::parse(R"({"error_code":1e308})", [](int) { return std::string(); });
    EXPECT_EQ(error.getOriginalErrorCode(), INT_MAX);
}

}  // namespace
}  // namespace game
