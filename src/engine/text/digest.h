// Message digests, as the save file and the game server use them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string Sha1(std::string_view bytes);    // 20 raw bytes.
std::string Md5Hex(std::string_view bytes);  // 32 lower-case hexadecimal digits.

}  // namespace engine
