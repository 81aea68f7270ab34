/*
 * Scans bracketed keys and their texts by position, with -1 for nothing found; a caller passes
 * each returned position back in as the next start.
 */
#include "game/core/string_utility.h"

#include "engine/text/text.h"

namespace game::StringUtility {

int NonEscapedIndexOf(std::string_view text, int startIndex, char ch) {
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) >= text.size()) return -1;
    const std::size_t found = text.find(ch, static_cast<std::size_t>(startIndex));
    if (found == std::string_view::npos) return -1;
    if (found > 0 && text[found - 1] == '\\') return -1;
    return static_cast<int>(found);
}

int GetNextKeyValuePair(std::string_view text, int startIndex, std::string& key, std::string& value) {
    const int open = NonEscapedIndexOf(text, startIndex, '[');
    if (open < 0) return -1;
    const int close = NonEscapedIndexOf(text, open + 1, ']');
    if (close < 0) return -1;
    // In "[A] x [B] y" from 0 the key is "A", the text "x" and the result 6; from 6 no further
    // bracket follows, so the result is 11, the size.
    int next = NonEscapedIndexOf(text, close + 1, '[');
    if (next < 0) next = static_cast<int>(text.size());
    key = engine::Trim(text.substr(open + 1, close - open - 1));
    value = engine::Trim(text.substr(close + 1, next - close - 1));
    return next;
}

}  // namespace game::StringUtility
