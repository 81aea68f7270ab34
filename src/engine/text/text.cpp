/*
 * Splits, joins, parses and formats text without consulting the locale. Splitting, trimming and
 * searching work on bytes, while ToUpper decodes to code points and encodes the result again. The
 * parsers for numbers share ParseNumber and answer nullopt on failure. FormatList walks a pattern
 * and passes each field it can fill to FormatField, which sends styled numbers on to FormatNumber.
 */
#include "engine/text/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so the plus is removed here. "+-5" keeps its plus and
    // is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping short of the end refuses "12px"; the error code covers text with no number and
    // values out of range, such as 3000000000 for an int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char32_t Upper(char32_t c) {
    // In these ranges a capital lies 0x20 below its small letter, as я U+044F and Я U+042F do. The
    // division sign and final sigma fall inside the ranges but have no capital there.
    const bool lower = (c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷') ||
                       (c >= U'α' && c <= U'ω' && c != U'ς') || (c >= U'а' && c <= U'я');
    return lower ? c - 0x20 : c;
}

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin an overlong form, and
    // leads above 0xF4 lie beyond Unicode.
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;
    const int more = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead byte: five, four or three for one, two or three further
    // bytes. C3 A9 gives 3, then 3 << 6 | 0x29, which is U+00E9.
    char32_t character = lead & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        // The offending byte is left in place to start the next character: C3 41 yields U+FFFD and
        // then "A".
        if (text.empty() || (text[0] & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text[0] & 0x3F);
        text.remove_prefix(1);
    }
    // F4 can still lead too far: F4 90 80 80 comes to 0x110000.
    return character <= 0x10FFFF ? character : kReplacementCharacter;
}

// The style must not be empty. It is either a letter with an optional count, as in D2 or F1, or a
// mask of zeros, as in 000 or 0.0. A missing count means 2, except that a bare D pads to one
// digit.
std::string FormatNumber(double number, std::string_view style) {
    const int count = std::clamp(ParseInt(style.substr(1)).value_or(2), 0, 20);
    const char kind = LowerAscii(style[0]);
    const std::size_t point = std::min(style.find('.'), style.size());
    const int digits = kind == 'd'   ? (style.size() > 1 ? count : 1)
                       : kind == '0' ? static_cast<int>(point)
                                     : 1;
    const int decimals =
        kind == 'f' || kind == 'n' ? count : std::max(0, static_cast<int>(style.size() - point) - 1);

    // The width counts the whole text, so the point and decimals are added to the digits: 7.3
    // under "00.0" has width 2 + 2 and gives "07.3". The sign is left out of the padding and put
    // in front at the end.
    std::string text =
        fmt::format("{:0{}.{}f}", std::abs(number), digits + (decimals ? decimals + 1 : 0), decimals);
    if (kind == 'n') {
        const auto whole = static_cast<int>(std::min(text.find('.'), text.size()));
        // Works from right to left, so an inserted comma does not shift the places still to come:
        // 1234567 gets one at 4, then one at 1.
        for (int at = whole - 3; at > 0; at -= 3) text.insert(static_cast<std::size_t>(at), ",");
    }
    return number < 0 ? "-" + text : text;
}

std::string FormatField(const FormatArgument& argument, std::string_view style) {
    return std::visit(
        [style]<class T>(T value) -> std::string {
            // A style applies to numbers only. Text ignores it, and so does a bool, which
            // FormatArgument stores as text.
            if constexpr (std::is_arithmetic_v<T>) {
                if (!style.empty()) return FormatNumber(static_cast<double>(value), style);
            }
            return fmt::format("{}", value);
        },
        argument.value);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        fields.emplace_back(text.substr(0, end));
    }
    fields.emplace_back(text);
    return fields;
}

std::string Join(const std::vector<std::string>& fields, std::string_view separator) {
    std::string text;
    for (const std::string& field : fields) {
        // Compares addresses, not contents, so an empty first field still gets a separator after
        // it.
        if (&field != fields.data()) text += separator;
        text += field;
    }
    return text;
}

// The result is a view into the caller's text. For blanks alone the first step leaves nothing, and
// npos + 1 wraps to a length of 0.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it is ruled out. Inserted text is not searched
    // again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ToUpper(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::transform(characters, characters.begin(), Upper);
    return EncodeUtf8(characters);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        const int more = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        // The cast keeps the low byte of the shifted mask: C0, E0 or F0 for one, two or three
        // further bytes. U+00E9 becomes C0 | 3, then 80 | 29, so C3 A9.
        bytes += static_cast<char>(more == 0 ? c : (0xFF80 >> more) | c >> 6 * more);
        for (int i = more - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return bytes;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string FloatText(float value) {
    return fmt::format("{}", value);
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // Looks for a closing brace only when standing on an opening one. "{1:D2}" splits into
        // index 1 and style "D2".
        const std::size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
        if (close != pattern.npos) {
            const std::string_view field = pattern.substr(1, close - 1);
            const std::size_t colon = field.find(':');
            const int index = ParseInt(field.substr(0, colon)).value_or(-1);
            if (index >= 0 && index < std::ssize(arguments)) {
                text +=
                    FormatField(arguments.begin()[index], colon == field.npos ? "" : field.substr(colon + 1));
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // A brace that opens no usable field is copied alone and the scan resumes just behind it,
        // so "{x {0}" with the argument 5 gives "{x 5".
        text += pattern[0];
        pattern.remove_prefix(1);
    }
    return text;
}

}  // namespace engine
