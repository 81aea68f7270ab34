/*
 * Checks the path from a marked-up string to placed glyphs: colour tags are parsed, text is broken
 * into lines, fitted to a box and aligned, and glyph pictures are drawn into a shared page.
 * LayoutText takes the text, a style and a box, and the style's overflow mode decides whether the
 * box limits the size, the number of lines or only the width. Where sizes depend on the font, the
 * tests measure it first and build their boxes from the result, so they do not rest on fixed glyph
 * widths.
 */
#include "engine/widgets/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/text/text.h"
#include "support/app_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TextLayouts = AppTest;

// Encodes the lines as UTF-8 so that they can be compared with plain string literals.
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const std::u32string& line : layout.lines) lines.push_back(EncodeUtf8(line));
    return lines;
}

TEST(Markup, ColoursNestAndOnlyWellFormedTagsAreMarkup) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // A closing tag with nothing open is still removed. Five digits, letters that are not
    // hexadecimal and a tag without its bracket all stay in the text as written.
    for (const Case& c : std::initializer_list<Case>{
             {"[ff0000]red[-] plain", "red plain"},
             {"[ff0000]a[00ff00]b[-]c[-]d", "abcd"},
             {"[-]stray end", "stray end"},
             {"[12345]short [zzzzzz]bad [ff0000", "[12345]short [zzzzzz]bad [ff0000"},
             {"金[FFC629]币[-]", "金币"},
         }) {
        EXPECT_EQ(StripMarkup(c.text), c.plain) << c.text;
    }
    const std::vector<MarkedCharacter> marked = ParseMarkup("[ff0000]a[00ff00]b[-]c[-]d", true);
    ASSERT_EQ(marked.size(), 4u);
    EXPECT_EQ(marked[0].color, Color::Hex(0xFF0000));
    EXPECT_EQ(marked[1].color, Color::Hex(0x00FF00));
    // Closing the inner colour brings back the outer one, so c is red again; after the second
    // close no colour is left and d is unmarked.
    EXPECT_EQ(marked[2].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(marked[3].coloured);
    // With markup off the tag is ordinary text: eight characters and the x make nine.
    EXPECT_EQ(ParseMarkup("[ff0000]x", false).size(), 9u);
}

TEST_F(TextLayouts, LatinBreaksAtSpacesAndEastAsianTextBetweenCharactersButNotBeforeClosingMarks) {
    TextStyle style;
    style.fontSize = 40;
    style.overflow = TextOverflow::ResizeHeight;
    // Advance is given for a font size of one. At 3.2 advances a line holds three characters, so
    // the seven below would split three, three and a lone full stop; as the stop may not open a
    // line, it takes the character before it down too.
    const float wide = Glyphs::Instance().Advance(style.weight, U'金') * style.fontSize;

    TextStyle free = style;
    free.overflow = TextOverflow::ResizeFreely;
    // Measured without a box to find how wide the first two words are. One unit more lets them
    // fit; the spaces between them are kept, while the one at the break is dropped.
    const float runFar = LayoutText("Run   far", free, {}).printedSize.x;
    EXPECT_THAT(Lines(LayoutText("Run   far away", style, {runFar + 1, 0})),
                ElementsAre("Run   far", "away"));
    EXPECT_THAT(Lines(LayoutText("one\ntwo", style, {500, 0})), ElementsAre("one", "two"));
    // Three characters a line; the full stop stays with the character before it.
    EXPECT_THAT(Lines(LayoutText("收集所有金币。", style, {wide * 3.2f, 0})),
                ElementsAre("收集所", "有金", "币。"));
    // A word too long for any line is cut rather than left to overflow.
    const TextLayout cut = LayoutText("Supercalifragilistic", style, {150, 0});
    EXPECT_GT(cut.lines.size(), 1u);
    EXPECT_LE(cut.printedSize.x, 150.01f);
}

TEST_F(TextLayouts, ShrinkingFindsTheLargestSizeThatFitsAndClampingDropsLines) {
    TextStyle style;
    style.fontSize = 60;
    const Vec2 box{300, 80};
    const TextLayout shrunk = LayoutText("Unlock all the characters", style, box);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.fontSize, 60);
    EXPECT_LE(shrunk.printedSize.x, box.x + 0.01f);
    EXPECT_LE(shrunk.printedSize.y, box.y + 0.01f);
    // One size larger must fail in the same box, which shows that the size found was the largest.
    // Clamping is used here because it keeps the size asked for instead of shrinking again.
    TextStyle bigger = style;
    bigger.fontSize = shrunk.fontSize + 1;
    bigger.overflow = TextOverflow::ClampContent;
    EXPECT_FALSE(LayoutText("Unlock all the characters", bigger, box).fits);

    // Never below the smallest type the interface shows: what still does not fit is reported.
    const TextLayout floor = LayoutText("Far too much to say in so small a box", style, {100, 30});
    EXPECT_EQ(floor.fontSize, 22);
    EXPECT_FALSE(floor.fits);

    // Short text keeps its size; a single line may not wrap to fit.
    EXPECT_EQ(LayoutText("OK", style, {300, Glyphs::Instance().LineHeight() * 60}).fontSize, 60);
    // Without wrapping, the width can be met by a smaller size alone.
    style.multiLine = false;
    const TextLayout single = LayoutText("Unlock all the characters", style, box);
    EXPECT_EQ(single.lines.size(), 1u);
    EXPECT_LE(single.printedSize.x, box.x + 0.01f);

    TextStyle clamped;
    clamped.fontSize = 40;
    clamped.overflow = TextOverflow::ClampContent;
    const float line = Glyphs::Instance().LineHeight() * 40;
    // Two and a half lines of height have room for two whole ones. The rest of the words are
    // dropped, and fits reports the loss.
    const TextLayout two = LayoutText("one two three four five six", clamped, {120, line * 2.5f});
    EXPECT_EQ(two.lines.size(), 2u);
    EXPECT_FALSE(two.fits);
}

TEST_F(TextLayouts, LinesAreAlignedInTheBox) {
    TextStyle style;
    style.fontSize = 40;
    style.overflow = TextOverflow::ClampContent;
    const float width = LayoutText("Hi", style, {400, 100}).printedSize.x;
    // The free space is 400 less the text's width. For a width of 60 the first pen position would
    // be 0, 170 or 340.
    for (const auto& [alignment, left] : {std::pair{TextAlignment::Left, 0.0f},
                                          {TextAlignment::Center, (400 - width) / 2},
                                          {TextAlignment::Right, 400 - width}}) {
        style.alignment = alignment;
        EXPECT_NEAR(LayoutText("Hi", style, {400, 100}).glyphs.front().pen.x, left, 0.01f);
    }
}

TEST_F(TextLayouts, EveryLanguageHasItsGlyphs) {
    for (const char32_t c : {U'A', U'é', U'金', U'币', U'コ', U'ン', U'を', U'！'}) {
        EXPECT_TRUE(Glyphs::Instance().Has(c)) << static_cast<std::uint32_t>(c);
        // Having the character is not enough: its picture must also come out with something in it.
        EXPECT_FALSE(Glyphs::Instance().Bitmap(FontWeight::Black, c, 32).empty);
    }
}

TEST_F(TextLayouts, TheGlyphPageGrowsWithoutLosingWhatItHolds) {
    Glyphs& glyphs = Glyphs::Instance();
    // Adds up the alpha inside the glyph's rectangle. The page is fetched on each call and its
    // present size turns the UVs into pixels, so the sum can be taken again after the page has
    // grown.
    const auto coverage = [&](const GlyphBitmap& glyph) {
        const Image& page = glyphs.page()->Pixels();
        long sum = 0;
        for (int y = RoundToInt(glyph.uvMin.y * page.height); y < RoundToInt(glyph.uvMax.y * page.height);
             ++y)
            for (int x = RoundToInt(glyph.uvMin.x * page.width); x < RoundToInt(glyph.uvMax.x * page.width);
                 ++x)
                sum += page.At(x, y)[3];
        return sum;
    };
    const int firstSize = glyphs.page()->Width();
    const long before = coverage(glyphs.Bitmap(FontWeight::Black, U'金', 128));
    // Guards the comparison at the end, which two blank rectangles would otherwise pass.
    ASSERT_GT(before, 0);
    // The 200 characters run from 0x4E00 to 0x4EC7. The measured one lies outside that range, so
    // the loop does not ask for it again.
    for (char32_t c = 0x4E00; c < 0x4E00 + 200; ++c) glyphs.Bitmap(FontWeight::Black, c, 128);
    EXPECT_GT(glyphs.page()->Width(), firstSize);
    // The glyph is looked up afresh because UVs are fractions of the page, and the same fractions
    // would mean other pixels on a larger one.
    EXPECT_EQ(coverage(glyphs.Bitmap(FontWeight::Black, U'金', 128)), before);
}

}  // namespace
}  // namespace engine
