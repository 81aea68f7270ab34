// The scan behind the key-and-text locale files: "[KEY] text" pairs, one after another.
#pragma once

#include <string>
#include <string_view>

namespace game::StringUtility {

// The first `ch` at or after `startIndex`, or -1. An occurrence right after a backslash counts as
// none at all, which ends any scan that relies on it.
int NonEscapedIndexOf(std::string_view text, int startIndex, char ch);

// Reads the bracketed key at or after `startIndex` and the text that follows it, both trimmed, up to
// the next opening bracket. Returns where the next pair begins, or -1 when there is no further key.
int GetNextKeyValuePair(std::string_view text, int startIndex, std::string& key, std::string& value);

}  // namespace game::StringUtility
