/*
 * Writes a 44-byte header and then the samples as they lie in memory, which fits the format on a
 * little-endian host.
 */
#include "support/wav_file.h"

#include <fstream>

void WriteWav(const std::string& path, const std::vector<std::int16_t>& stereo, int rate) {
    std::ofstream out(path, std::ios::binary);
    const auto word = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto bytes = static_cast<std::uint32_t>(stereo.size() * 2);
    const auto frames = static_cast<std::uint32_t>(rate);
    out << "RIFF";
    // The size leaves out the first eight bytes of the file: two stereo frames are 8 bytes of
    // sound and give 44.
    word(36 + bytes, 4);
    out << "WAVEfmt ";
    word(16, 4), word(1, 2), word(2, 2), word(frames, 4), word(frames * 4, 4), word(4, 2), word(16, 2);
    out << "data";
    word(bytes, 4);
    out.write(reinterpret_cast<const char*>(stereo.data()), static_cast<std::streamsize>(bytes));
}
