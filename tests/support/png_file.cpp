/*
 * Packs an image's RGBA rows into a PNG held in a string, without compressing them. PngBytes puts
 * a filter byte before each row, cuts the result into stored deflate blocks inside a zlib stream,
 * and wraps header, data and end in chunks; WritePng puts those bytes in a file, replacing what it
 * held.
 */
#include "support/png_file.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace {

// A stored block gives its length in 16 bits, so it can hold no more than this.
constexpr std::size_t kLargestStoredBlock = 65535;

std::uint32_t Crc(const std::string& bytes) {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xFF));
}

// The length counts the data alone, while the checksum covers the four letters of the type as
// well.
void Chunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    PutBigEndian(out, Crc(typed));
}

}  // namespace

std::string PngBytes(const engine::Image& image) {
    std::string raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // No filter.
        raw.append(reinterpret_cast<const char*>(image.At(0, y)), static_cast<std::size_t>(image.width) * 4);
    }
    std::string zlib = {0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (const char byte : raw) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    // The test for at == 0 gives an empty picture its one final block. 70000 bytes make two
    // blocks: 65535, then 4465 marked as last.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += kLargestStoredBlock) {
        const std::size_t length = std::min(kLargestStoredBlock, raw.size() - at);
        const bool last = at + length >= raw.size();
        zlib.push_back(last ? 1 : 0);
        zlib.push_back(static_cast<char>(length & 0xFF));
        zlib.push_back(static_cast<char>(length >> 8));
        // The length again with its bits flipped, as the format asks.
        zlib.push_back(static_cast<char>(~length & 0xFF));
        zlib.push_back(static_cast<char>((~length >> 8) & 0xFF));
        zlib.append(raw, at, length);
        if (last) break;
    }
    PutBigEndian(zlib, b << 16 | a);

    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height));
    header += std::string{8, 6, 0, 0, 0};  // Eight bits, RGBA.
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", "");
    return png;
}

void WritePng(const engine::Image& image, const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary) << PngBytes(image);
}
