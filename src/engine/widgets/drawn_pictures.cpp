/*
 * Stores ready-made pictures in a flat byte format and gives them back only to a caller whose
 * drawing and size match. Write puts out the magic, a count, then for each picture its name,
 * digest, sides and pixels; Read takes the same fields in the same order, so the two must change
 * together. Add and Take compute the digest alike, which is what ties a picture to its drawing.
 */
#include "engine/widgets/drawn_pictures.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "UTDRAWN1";
// The rasteriser refuses anything larger, so no honest file holds more.
constexpr std::uint32_t kLargestSide = 4096;

// FNV-1a over the drawing, then the size asked for.
std::uint64_t Digest(std::string_view svg, int width, int height) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::string_view bytes) {
        for (const char c : bytes) {
            // Without the cast, a byte above 127 would be sign-extended where char is signed, and
            // digests would differ between machines.
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    };
    mix(svg);
    // Width 64 and height 0 are mixed in as "64x0"; the separator keeps 1 and 23 apart from 12 and
    // 3.
    mix(std::to_string(width) + "x" + std::to_string(height));
    return hash;
}

// Fixed-width numbers, least significant byte first, whatever the machine.
template <class T>
void Put(std::string& out, T value) {
    // The 32-bit value 0x0102 is written as the bytes 02 01 00 00.
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Walks over bytes it does not own, which must outlive it and the parts it hands out. A read that
// asks for more than is left returns false and consumes nothing.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    template <class T>
    bool Get(T& value) {
        if (bytes_.size() < sizeof(T)) return false;
        value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<T>(static_cast<unsigned char>(bytes_[i])) << (8 * i);
        bytes_.remove_prefix(sizeof(T));
        return true;
    }

    bool Take(std::size_t count, std::string_view& part) {
        if (bytes_.size() < count) return false;
        part = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return true;
    }

    bool AtEnd() const { return bytes_.empty(); }

private:
    std::string_view bytes_;
};

}  // namespace

// All or nothing: a bad field or bytes left over at the end give an empty set, even if earlier
// pictures were read well.
DrawnPictures DrawnPictures::Read(std::string_view bytes) {
    DrawnPictures read;
    if (!bytes.starts_with(kMagic)) return {};
    Reader in(bytes.substr(kMagic.size()));
    std::uint32_t count = 0;
    if (!in.Get(count)) return {};
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t nameLength = 0, width = 0, height = 0;
        Kept kept;
        std::string_view name, pixels;
        // The order matters: the sides are checked before they are multiplied, so the pixel count
        // asked for is at most 4096 * 4096 * 4 = 67,108,864 bytes.
        if (!in.Get(nameLength) || !in.Take(nameLength, name) || !in.Get(kept.digest) || !in.Get(width) ||
            !in.Get(height) || width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
            !in.Take(std::size_t{width} * height * 4, pixels)) {
            return {};
        }
        kept.picture.width = static_cast<int>(width);
        kept.picture.height = static_cast<int>(height);
        // Copied once, without being cleared first: the kit's pictures are megabytes.
        const auto* first = reinterpret_cast<const std::uint8_t*>(pixels.data());
        kept.picture.pixels.assign(first, first + pixels.size());
        read.pictures_.insert_or_assign(std::string(name), std::move(kept));
    }
    if (!in.AtEnd()) return {};
    return read;  // Moved out whole, not copied as a conditional's operand would be.
}

// The map is sorted by name, so equal contents give equal bytes. Read works out the pixel length
// from the sides, so each picture must hold exactly width * height * 4 bytes and have sides from 1
// to 4096.
std::string DrawnPictures::Write() const {
    std::string out(kMagic);
    Put(out, static_cast<std::uint32_t>(pictures_.size()));
    for (const auto& [name, kept] : pictures_) {
        Put(out, static_cast<std::uint32_t>(name.size()));
        out += name;
        Put(out, kept.digest);
        Put(out, static_cast<std::uint32_t>(kept.picture.width));
        Put(out, static_cast<std::uint32_t>(kept.picture.height));
        out.append(reinterpret_cast<const char*>(kept.picture.pixels.data()), kept.picture.pixels.size());
    }
    return out;
}

void DrawnPictures::Add(std::string name, std::string_view svg, int width, int height, Image picture) {
    // The digest takes the size asked for, not the picture's own, because Take is given the same
    // request. A name added twice keeps the later picture.
    pictures_.insert_or_assign(std::move(name), Kept{Digest(svg, width, height), std::move(picture)});
}

std::optional<Image> DrawnPictures::Take(std::string_view name, std::string_view svg, int width, int height) {
    const auto found = pictures_.find(name);
    if (found == pictures_.end() || found->second.digest != Digest(svg, width, height)) return std::nullopt;
    // Moved out before the erase destroys the entry. A mismatch returns earlier and leaves the
    // entry in place.
    Image picture = std::move(found->second.picture);
    pictures_.erase(found);
    return picture;
}

}  // namespace engine
