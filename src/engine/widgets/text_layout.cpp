/*
 * Lays out text in three stages: ParseMarkup turns it into characters with colours, BreakLines
 * groups them into measured lines, and Place gives each glyph a pen position. LayoutText chooses
 * the wrapping limit by overflow mode, and when shrinking it repeats the breaking at smaller sizes
 * until Fits agrees or the floor is reached. Widths are in the same units as the box, and lines
 * step downward into negative y.
 */
#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 1;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Ideographs, kana, Hangul and their punctuation: a line may break before or after any of them.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Marks that must not begin a line.
bool IsClosing(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．！？：；）」』】〕〉》ー…・ゃゅょっャュョッ,.!?:;)]";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Shifts in four bits a digit, so "ff8000" becomes 0xFF8000. A character that is not a hex digit
// gives nullopt, which makes ParseMarkup keep the bracket as text.
std::optional<Color> HexColor(std::u32string_view digits) {
    std::uint32_t value = 0;
    for (const char32_t d : digits) {
        int v;
        if (d >= U'0' && d <= U'9')
            v = static_cast<int>(d - U'0');
        else if (d >= U'a' && d <= U'f')
            v = static_cast<int>(d - U'a' + 10);
        else if (d >= U'A' && d <= U'F')
            v = static_cast<int>(d - U'A' + 10);
        else
            return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(v);
    }
    return Color::Hex(value);
}

struct Line {
    std::vector<MarkedCharacter> characters;
    float width = 0;
};

// Spacing lies between characters, so the one after the last is taken off: three letters advancing
// 0.5 at size 20 with spacing 2 measure 3 * 12 - 2 = 34. An empty run is 0 rather than minus the
// spacing.
float Width(const std::vector<MarkedCharacter>& characters, const TextStyle& style) {
    float width = 0;
    for (const MarkedCharacter& c : characters)
        width += Glyphs::Instance().Advance(style.weight, c.character) * style.fontSize + style.spacingX;
    return characters.empty() ? 0 : width - style.spacingX;
}

// Spaces left at the end would count in the width and push a centred or right-aligned line to the
// left.
void TrimTrailingSpace(Line& line, const TextStyle& style) {
    while (!line.characters.empty() && IsSpace(line.characters.back().character)) line.characters.pop_back();
    line.width = Width(line.characters, style);
}

// Greedy breaking. `limit` <= 0 means no limit.
std::vector<Line> BreakLines(const std::vector<MarkedCharacter>& text, const TextStyle& style, float limit) {
    // Starting with one line keeps lines.back() valid throughout, and makes empty text one empty
    // line.
    std::vector<Line> lines(1);
    Glyphs& glyphs = Glyphs::Instance();
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i].character == U'\n') {
            TrimTrailingSpace(lines.back(), style);
            lines.emplace_back();
            ++i;
            continue;
        }
        // The next unbroken piece: a run of spaces, one wide character with any closing marks, or a word.
        std::size_t end = i + 1;
        if (IsSpace(text[i].character)) {
            while (end < text.size() && IsSpace(text[end].character)) ++end;
        } else if (IsWide(text[i].character)) {
            while (end < text.size() && IsClosing(text[end].character)) ++end;
        } else {
            // A word stops at a wide character, but the loop after this one still takes in wide
            // closing marks such as U+3002, so that they do not begin the next line.
            while (end < text.size() && !IsSpace(text[end].character) && !IsWide(text[end].character) &&
                   text[end].character != U'\n')
                ++end;
            while (end < text.size() && IsClosing(text[end].character)) ++end;
        }
        std::vector<MarkedCharacter> piece(text.begin() + static_cast<std::ptrdiff_t>(i),
                                           text.begin() + static_cast<std::ptrdiff_t>(end));
        const float pieceWidth = Width(piece, style);
        Line& line = lines.back();
        // Width leaves out the spacing after the last character, so joining two runs puts one
        // spacing back between them.
        const float joined = line.characters.empty() ? pieceWidth : line.width + style.spacingX + pieceWidth;
        const bool space = IsSpace(piece.front().character);
        // Spaces may run past the limit, since they are trimmed at the break. An empty line never
        // breaks here; otherwise a piece that is too wide would be moved down forever.
        if (limit > 0 && style.multiLine && joined > limit && !space && !line.characters.empty()) {
            TrimTrailingSpace(line, style);
            // Growing the vector may move its elements, so `line` must not be used after this.
            lines.emplace_back();
            continue;  // The same piece again, on the new line.
        }
        if (limit > 0 && style.multiLine && pieceWidth > limit && line.characters.empty() &&
            piece.size() > 1) {
            // A word wider than the line is cut where it must be.
            float width = 0;
            std::size_t fit = 0;
            // With a limit of 50 and letters 20 wide, the sums 20, 40, 60 stop at fit = 2.
            // Requiring fit > 0 places at least one character even in a box narrower than that, so
            // `i` always advances.
            for (; fit < piece.size(); ++fit) {
                width += glyphs.Advance(style.weight, piece[fit].character) * style.fontSize + style.spacingX;
                if (width - style.spacingX > limit && fit > 0) break;
            }
            line.characters.assign(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(fit));
            line.width = Width(line.characters, style);
            lines.emplace_back();
            // The rest of the word is read as a new piece on the new line, where it may be cut
            // again.
            i += fit;
            continue;
        }
        // Spaces after a written newline are dropped here as well; only the first line keeps its
        // leading ones.
        if (space && line.characters.empty() && lines.size() > 1) {
            i = end;  // Spaces that a break swallowed.
            continue;
        }
        line.characters.insert(line.characters.end(), piece.begin(), piece.end());
        line.width = joined;
        i = end;
    }
    TrimTrailingSpace(lines.back(), style);
    return lines;
}

TextLayout Place(const std::vector<Line>& lines, const TextStyle& style, Vec2 box, bool fits) {
    TextLayout layout;
    layout.fontSize = style.fontSize;
    layout.fits = fits;
    const Glyphs& glyphs = Glyphs::Instance();
    const float lineHeight = glyphs.LineHeight() * style.fontSize + style.spacingY;
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    // Line spacing also lies only between lines: three lines of 30 with spacing 4 make 3 * 34 - 4
    // = 98.
    const float height = lines.empty() ? 0 : lines.size() * lineHeight - style.spacingY;
    layout.printedSize = {widest, height};
    const float boxWidth = style.overflow == TextOverflow::ResizeFreely ? widest : box.x;
    const float boxHeight =
        style.overflow == TextOverflow::ResizeFreely || style.overflow == TextOverflow::ResizeHeight ? height
                                                                                                     : box.y;
    float top = 0;
    // A text 60 high in a box of 100 starts at -20 for Middle and -40 for Bottom. Text taller than
    // the box gets a positive top, so in Middle it overhangs both ends equally. Where the box
    // takes the text's height, top stays 0.
    if (style.verticalAlignment == VerticalAlignment::Middle) top = -(boxHeight - height) * 0.5f;
    if (style.verticalAlignment == VerticalAlignment::Bottom) top = -(boxHeight - height);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        float x = 0;
        if (style.alignment == TextAlignment::Center) x = (boxWidth - line.width) * 0.5f;
        if (style.alignment == TextAlignment::Right) x = boxWidth - line.width;
        // The row's top edge lowered by the ascender, as the pen sits on the baseline and not at
        // the top of the letters.
        const float baseline = top - row * lineHeight - glyphs.Ascender() * style.fontSize;
        std::u32string characters;
        for (const MarkedCharacter& c : line.characters) {
            layout.glyphs.push_back({c.character, {x, baseline}, c.coloured, c.color});
            characters.push_back(c.character);
            x += Glyphs::Instance().Advance(style.weight, c.character) * style.fontSize + style.spacingX;
        }
        layout.lines.push_back(std::move(characters));
    }
    return layout;
}

// The test for shrinking. Too many lines fail it just as too much height or width does, and the
// 0.01 allows for rounding in the sums.
bool Fits(const std::vector<Line>& lines, const TextStyle& style, Vec2 box) {
    if (style.maxLineCount > 0 && static_cast<int>(lines.size()) > style.maxLineCount) return false;
    const float lineHeight = Glyphs::Instance().LineHeight() * style.fontSize + style.spacingY;
    if (lines.size() * lineHeight - style.spacingY > box.y + 0.01f) return false;
    for (const Line& line : lines)
        if (line.width > box.x + 0.01f) return false;
    return true;
}

}  // namespace

std::vector<MarkedCharacter> ParseMarkup(std::string_view text, bool markup) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<MarkedCharacter> result;
    // Open colours form a stack: in "[ff0000]a[00ff00]b[-]c" a is red, b green and c red again.
    // With the stack empty a character is white and marked as not coloured.
    std::vector<Color> colours;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (markup && characters[i] == U'[') {
            const std::u32string_view rest(characters.data() + i, characters.size() - i);
            if (rest.starts_with(U"[-]")) {
                if (!colours.empty()) colours.pop_back();
                // Two here and one from the loop pass the three characters of "[-]", which vanish
                // even when no colour is open.
                i += 2;
                continue;
            }
            // Eight characters: the bracket, six digits and the closing bracket. Anything else
            // falls through and is kept as written.
            if (rest.size() >= 8 && rest[7] == U']') {
                if (const std::optional<Color> colour = HexColor(rest.substr(1, 6))) {
                    colours.push_back(*colour);
                    i += 7;
                    continue;
                }
            }
        }
        // Dropped so that a carriage return before a newline leaves a single break.
        if (characters[i] == U'\r') continue;
        result.push_back({characters[i], !colours.empty(), colours.empty() ? kWhite : colours.back()});
    }
    return result;
}

std::string StripMarkup(std::string_view text) {
    std::u32string plain;
    for (const MarkedCharacter& c : ParseMarkup(text, true)) plain.push_back(c.character);
    return EncodeUtf8(plain);
}

TextLayout LayoutText(std::string_view text, const TextStyle& style, Vec2 box) {
    const std::vector<MarkedCharacter> characters = ParseMarkup(text, style.markup);
    TextStyle sized = style;
    switch (style.overflow) {
        case TextOverflow::ResizeFreely: {
            // With no limit and multiLine off, only newlines in the text start a new line.
            TextStyle single = style;
            single.multiLine = false;
            return Place(BreakLines(characters, single, 0), single, box, true);
        }
        case TextOverflow::ResizeHeight: return Place(BreakLines(characters, style, box.x), style, box, true);
        case TextOverflow::ClampContent: {
            std::vector<Line> lines = BreakLines(characters, style, box.x);
            const float lineHeight = Glyphs::Instance().LineHeight() * style.fontSize + style.spacingY;
            // The last line needs no spacing below it, hence the added spacingY: a box of 100 with
            // lines of 30 and spacing 4 gives 104.01 / 34, so 3 lines. A box too low for even one
            // still keeps one.
            auto keep = static_cast<std::size_t>(
                std::max(1.0f, std::floor((box.y + style.spacingY + 0.01f) / lineHeight)));
            if (style.maxLineCount > 0) keep = std::min(keep, static_cast<std::size_t>(style.maxLineCount));
            const bool clamped = lines.size() > keep;
            if (clamped) lines.resize(keep);
            return Place(lines, style, box, !clamped);
        }
        case TextOverflow::ShrinkContent: break;
    }
    for (;;) {
        std::vector<Line> lines = BreakLines(characters, sized, box.x);
        const bool fits = Fits(lines, sized, box);
        // Taking the smaller of the two keeps a style already below minFontSize at its own size
        // instead of enlarging it.
        const float floor = std::min(style.minFontSize, style.fontSize);
        if (fits || sized.fontSize <= floor) return Place(lines, sized, box, fits);
        // Each size is broken into lines afresh, since smaller letters wrap elsewhere. From 24.5
        // with a floor of 22 the sizes are 23.5, 22.5 and 22; landing exactly on the floor ends
        // the loop.
        sized.fontSize = std::max(floor, sized.fontSize - kShrinkStep);
    }
}

}  // namespace engine
