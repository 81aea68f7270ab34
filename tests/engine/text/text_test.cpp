/*
 * Checks pattern formatting, number and truth-value text, upper-casing, UTF-8 decoding and the
 * seeded random source. Each test calls the functions directly on fixed inputs and shares no state
 * with the others, so they can run in any order.
 */
#include "engine/text/text.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "support/app_test.h"

namespace engine {
namespace {

TEST(Text, PatternsFillAsTheirFieldsSay) {
    struct Case {
        std::string pattern;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"{0} coins", "7 coins"},
        {"{0:D2}:{1:D2}", "07:05"},
        {"{0:000}", "007"},
        {"{0:F1}", "2.5"},
        {"{0:0.0}", "2.5"},
        {"{0:N0}", "12,345"},
        {"{1} before {0}", "5 before 7"},
        {"{2} stays", "{2} stays"},
    };
    for (const Case& c : cases) {
        // The pattern chooses the arguments: "F1" or "0.0" gets 2.5, "N0" gets 12345, and the
        // others get 7 and 5. A new case has to fit one of these. With two arguments, "{2}" has
        // nothing to fill it and stays as written.
        const bool usesFloat = Contains(c.pattern, "F1") || Contains(c.pattern, "0.0");
        const bool usesBig = Contains(c.pattern, "N0");
        const std::string made = usesFloat ? Format(c.pattern, 2.5f)
                                 : usesBig ? Format(c.pattern, 12345)
                                           : Format(c.pattern, 7, 5);
        EXPECT_EQ(made, c.expected) << c.pattern;
    }
}

TEST(Text, NumbersReadBackExactlyAndRoundHalvesToEven) {
    for (const float value : {0.1f, 1.0f / 3, 123456.7f, -0.0f, 1e-7f}) {
        EXPECT_EQ(ParseFloat(FloatText(value)), value) << FloatText(value);
    }
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_FALSE(ParseInt("12a"));
    // Too large for a 32-bit int, so it reads as no value, not as a wrapped number.
    EXPECT_FALSE(ParseInt("99999999999"));
    EXPECT_EQ(ParseBool("true"), true);
    EXPECT_EQ(BoolText(false), "False");
}

TEST(Text, UpperCaseCoversMoreThanAscii) {
    EXPECT_EQ(ToUpper("café σ жук"), "CAFÉ Σ ЖУК");
    EXPECT_EQ(ToUpper("コイン"), "コイン");
    // The byte 0xFF never occurs in UTF-8, so it decodes to one replacement character.
    EXPECT_EQ(DecodeUtf8("\xff"), std::u32string(1, U'\uFFFD'));
}

TEST(Text, ARandomSourceRepeatsForASeedAndKeepsItsEnds) {
    RandomSource a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
    bool sawTop = false;
    for (int i = 0; i < 20000; ++i) {
        const int roll = a.Range(0, 3);
        ASSERT_GE(roll, 0);
        ASSERT_LT(roll, 3);
        const float unit = a.Range(0.0f, 1.0f);
        ASSERT_GE(unit, 0);
        ASSERT_LE(unit, 1);
        // The whole-number range leaves out its upper end, so 2 is the highest roll of Range(0,
        // 3). In 20000 rolls it is all but certain to turn up.
        sawTop |= roll == 2;
    }
    EXPECT_TRUE(sawTop);
    // An empty range gives its lower end.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace engine
