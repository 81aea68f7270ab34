// The little-endian binary form of the profile's payload: 32-bit integers, and texts that carry
// their UTF-8 length in 7-bit groups, low group first.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

// Thrown when the bytes run out or a length cannot be right.
class MalformedData : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BinaryWriter {
public:
    void WriteInt32(std::int32_t value);
    void WriteString(std::string_view text);

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Every read is bounded by the bytes that remain, so a corrupt length fails instead of allocating.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

    std::int32_t ReadInt32();
    std::string ReadString();
    // A count of entries, each at least `smallestEntry` bytes long.
    std::int32_t ReadCount(std::size_t smallestEntry);

    std::size_t Remaining() const { return bytes_.size(); }

private:
    std::string_view Take(std::size_t count);

    std::string_view bytes_;
};

}  // namespace game
