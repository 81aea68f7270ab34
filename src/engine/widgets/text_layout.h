// Places the letters of a label: colour markup, line breaks at spaces or between East Asian
// characters, alignment, and shrinking or clamping to fit the label's box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/widgets/glyphs.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
enum class TextOverflow {
    ShrinkContent,  // Smaller type until the text fits the box.
    ClampContent,   // Lines beyond the box are dropped.
    ResizeFreely,   // No wrapping; the box takes the text's size.
    ResizeHeight,   // Wraps at the box's width; the box takes the text's height.
};

struct TextStyle {
    FontWeight weight = FontWeight::Black;
    float fontSize = 32;  // Units per em.
    // Shrinking stops here, the smallest type the interface shows; text that still does not fit
    // is laid out at this size and reported as not fitting.
    float minFontSize = 22;
    float spacingX = 0, spacingY = 0;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    TextOverflow overflow = TextOverflow::ShrinkContent;
    bool multiLine = true;
    int maxLineCount = 0;  // 0: as many as fit.
    bool markup = true;    // [rrggbb] starts a colour and [-] ends it.
};

struct MarkedCharacter {
    char32_t character;
    bool coloured;
    Color color;
};

// Splits the markup from the text. A bracket that is not markup stays as written.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text, bool markup);
// The text without its markup.
std::string StripMarkup(std::string_view text);

struct PlacedGlyph {
    char32_t character;
    Vec2 pen;  // On the baseline, from the box's top left corner, y up (so mostly negative).
    bool coloured;
    Color color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<std::u32string> lines;
    float fontSize = 0;  // After shrinking.
    Vec2 printedSize{};
    bool fits = true;  // False if even the smallest type did not fit, or lines were clamped.
};

// `box` is the label's size; with ResizeFreely only its width is ignored.
TextLayout LayoutText(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace engine
