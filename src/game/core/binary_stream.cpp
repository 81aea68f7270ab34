/*
 * Turns integers and texts into bytes and back. BinaryWriter appends to a string it owns, while
 * BinaryReader walks a view that it shortens from the front, so the caller's buffer must outlive
 * the reader. The reads go through Take, whose bounds check stops them with MalformedData.
 */
#include "game/core/binary_stream.h"

namespace game {
namespace {

constexpr int kGroupBits = 7;
constexpr unsigned kMoreFollows = 0x80;
constexpr int kLongestLength = 5;  // Groups of a 32-bit length.

}  // namespace

void BinaryWriter::WriteInt32(std::int32_t value) {
    // 0x01020304 becomes the bytes 04 03 02 01; the unsigned copy keeps the shifts free of the
    // sign.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void BinaryWriter::WriteString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= kMoreFollows) {
        // A length of 300 is written as AC 02: its low 7 bits (2C) with the high bit set, then 300
        // >> 7.
        bytes_.push_back(static_cast<char>((length & 0x7F) | kMoreFollows));
        length >>= kGroupBits;
    }
    bytes_.push_back(static_cast<char>(length));
    bytes_.append(text);
}

std::string_view BinaryReader::Take(std::size_t count) {
    if (count > bytes_.size()) throw MalformedData("the data ends early");
    const std::string_view taken = bytes_.substr(0, count);
    bytes_.remove_prefix(count);
    return taken;
}

std::int32_t BinaryReader::ReadInt32() {
    const std::string_view bytes = Take(4);
    std::uint32_t bits = 0;
    // The cast to unsigned char keeps bytes from 0x80 up from spreading their sign into the higher
    // bits.
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(bits);
}

std::string BinaryReader::ReadString() {
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
        if (group == kLongestLength) throw MalformedData("a text length is too long");
        const auto byte = static_cast<unsigned char>(Take(1)[0]);
        // Five groups hold 35 bits, so the length is gathered in 64 bits and checked before it is
        // narrowed to size_t.
        length |= static_cast<std::uint64_t>(byte & 0x7F) << (group * kGroupBits);
        if ((byte & kMoreFollows) == 0) break;
    }
    if (length > bytes_.size()) throw MalformedData("a text runs past the end of the data");
    return std::string(Take(static_cast<std::size_t>(length)));
}

std::int32_t BinaryReader::ReadCount(std::size_t smallestEntry) {
    const std::int32_t count = ReadInt32();
    // With 20 bytes left and entries of 8, a count of 2 passes and a count of 3 (24 bytes) throws.
    if (count < 0 || static_cast<std::size_t>(count) * smallestEntry > bytes_.size())
        throw MalformedData("a table claims more entries than the data holds");
    return count;
}

}  // namespace game
