// Writes interleaved 16-bit stereo sound as a WAV file, so that tests can leave what they heard for a
// person to listen to or look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void WriteWav(const std::string& path, const std::vector<std::int16_t>& stereo, int rate);
