#include "artsheet/ArtCheck.h"

#include <gmock/gmock.h>

#include "support/ArtFixture.h"

namespace artsheet {
namespace {

using ArtCheckTest = rt::ArtFixture;

TEST_F(ArtCheckTest, FindsEachKindOfFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"a: {actors: {b: ghost}}", "no symbol 'ghost'"},
        {"a: {frames: 9, params: {p: none}, actors: {$b: {params: {p: none}, actors: {c: {use: \"{p}\"}}}}, "
         "keys: {5: {b: {p: ghost}}}}",
         "no symbol 'ghost'"},
        {"a: {actors: {$b: {keys: {1: {label: STOP_SE_NOTHING}}}}}", "names no sound"},
        {"a: {text: あいうえおかきくけこ, box: [0, 0, 100, 30]}", "overflows"},
        {"a: {text: \"猫\U0001F408\"}", "the font lacks"},
        {"a: {svg: '<path d=\"M0 0L9 9\" fill=\"url(#ghost)\"/>'}", "ghost"},
    };
    for (const auto& [yaml, complaint] : cases) {
        start(yaml);
        EXPECT_THAT(findFaults({"a"}), testing::ElementsAre(testing::HasSubstr(complaint))) << yaml;
    }

    start("a: {text: 猫, box: [0, 0, 100, 40], keys: {1: {label: SE_CAT}}}");
    EXPECT_THAT(findFaults({"a"}), testing::IsEmpty());
}

}  // namespace
}  // namespace artsheet
