/*
 * Checks that a template gives the same answer whichever way it is read: as text through expand,
 * as a number through number, or as a key. The first test takes the expanded text as the truth and
 * demands that number agree with it to the last bit. The second gives formulas that cannot be
 * worked out and demands the same complaint from all three readers. errorOf turns a thrown
 * ArtError into a string that both tests can compare.
 */
#include <gmock/gmock.h>

#include <bit>
#include <cstdio>
#include <functional>

#include "runtime/Error.h"
#include "runtime/art/Template.h"

namespace rt::art {
namespace {

using ::testing::HasSubstr;

Scope scopeWith(std::vector<Binding> bindings) {
    Scope scope;
    scope.own = std::move(bindings);
    return scope;
}

// Gives the message of the ArtError that `run` throws, or an empty string when it throws nothing.
// Exceptions of other kinds pass through and fail the test.
std::string errorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const ArtError& error) {
        return error.what();
    }
    return "";
}

/// A number is what its text, filled in, reads as; failing, it fails as the text does.
void expectReadsAsItsText(const Template& formula, const Scope& scope) {
    const std::string text = errorOf([&] { (void)formula.expand(scope); });
    const std::string number = errorOf([&] { (void)formula.number(scope); });
    if (!text.empty()) {
        EXPECT_EQ(number, text);
        return;
    }
    // The text could be filled in but need not be a number: `{word}` expands to left, so number
    // must refuse it, while `{w}{w}` expands to 640640 and must be read as that.
    const auto expected = parseNumber(formula.expand(scope));
    if (!expected) {
        EXPECT_THAT(number, HasSubstr("is not a number"));
        return;
    }
    // Comparing the bits also tells -0.0 from 0.0, which == on doubles takes for equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(formula.number(scope)), std::bit_cast<std::uint64_t>(*expected))
        << formula.expand(scope);
}

TEST(TemplateTest, ANumberIsWhatItsTextReadsAsToTheBit) {
    const Scope scope = scopeWith({{"w", {"640"}},
                                   {"half", {"0.0005"}},
                                   {"list", {"3 -2.5  7"}},
                                   {"on", {"yes"}},
                                   {"huge", {"1e300"}},
                                   {"word", {"left"}}});
    const char* const written[] = {
        "{w}",         "{on}",          "{word}",       "{ w }",          "{-w/2 + 4}",     "{w / 3}",
        "{-(w) * -1}", "{half}",        "{half * 1}",   "{-half * 1}",    "{0.0015 + 0}",   "{-0.0004 * 1}",
        "{2.5e-4}",    "{list[0]}",     "{list[1]}",    "{list[2] / 7}",  "{list[w / 640]}", "{1e9 - 1}",
        "{1e9}",       "{999999.9995}", "{123456789.1234 * 10}", "{huge * 10}", "{w}px",     "{w}{w}",
        "4",           "",              "{huge}",       "{1/3}",          "{2/3 - 1}",      "{-1e-9}",
    };
    for (const char* text : written) expectReadsAsItsText(Template(text, "test"), scope);

    // Values about every edge of the rounding, and past where three decimals still fit.
    for (double scale = 1e-4; scale < 1e13; scale *= 10) {
        for (const double mantissa : {1.0, 1.0005, 1.2345, 4.9995, 9.9999995, -2.0005, -7.77777}) {
            char value[40];
            // Seventeen significant digits bring a double through text and back unchanged, so the
            // formula starts from exactly this value.
            std::snprintf(value, sizeof value, "%.17g", mantissa * scale);
            const Scope numbers = scopeWith({{"v", {value}}});
            for (const char* text : {"{v + 0}", "{v / 3}", "{v * 7 - 0.0005}", "{-v}"})
                expectReadsAsItsText(Template(text, "test"), numbers);
        }
    }
}

TEST(TemplateTest, AFormulaFailsWithItsPlaceWhereverItIsRead) {
    // The list has two items, so `{list[2]}` is already past its end.
    const Scope scope = scopeWith({{"list", {"1 2"}}, {"word", {"left"}}});
    const struct {
        const char *text, *complaint;
    } cases[] = {
        {"{ghost + 1}", "test: no parameter 'ghost' here"},
        {"{1 + ghost}", "no parameter 'ghost'"},
        {"{ghost +}", "no parameter 'ghost'"},  // Read up to where it breaks, as it always was.
        {"{(ghost}", "no parameter 'ghost'"},
        {"{ghost 2}", "no parameter 'ghost'"},
        {"{list[ghost}", "no parameter 'ghost'"},
        {"{-(1}", "gives no number"},
        {"{1 +}", "test: '{1 +}' gives no number"},
        {"{(1}", "'{(1}' gives no number"},
        {"{1 2}", "gives no number"},
        {"{2word}", "gives no number"},
        {"{word * 1}", "gives no number"},
        {"{list[2]}", "gives no number"},
        {"{list[-1]}", "gives no number"},
        {"{list[ghost]}", "no parameter 'ghost'"},
        {"{1/0}", "gives no number"},
        {"{1e400}", "gives no number"},
    };
    for (const auto& [text, complaint] : cases) {
        const Template formula(text, "test");
        // Had nothing been thrown, errorOf would give an empty string, which contains no
        // complaint, so a missing failure is caught as well.
        EXPECT_THAT(errorOf([&] { (void)formula.expand(scope); }), HasSubstr(complaint)) << text;
        EXPECT_THAT(errorOf([&] { (void)formula.number(scope); }), HasSubstr(complaint)) << text;
        EXPECT_THAT(errorOf([&] { (void)formula.key(scope); }), HasSubstr(complaint)) << text;
    }
}

}  // namespace
}  // namespace rt::art
