/*
 * Collects JPEG frames in memory and lays them out as an AVI: headers first, then the frames, then
 * an index of where each one lies. The Riff helper builds the nested chunks in one buffer: Begin
 * leaves room for a size and End fills it in, so chunks must be closed innermost first. Nothing
 * reaches the disk until the whole file is built. Write changes nothing in the writer.
 */
#include "desktop/sdk/mjpeg_avi.h"

#include <fstream>
#include <stdexcept>

namespace desktop {
namespace {

constexpr std::uint32_t kHasIndex = 0x10;
constexpr std::uint32_t kKeyFrame = 0x10;

// Little-endian RIFF pieces, written into a growing buffer with the sizes patched in afterwards.
class Riff {
public:
    void U32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes_.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
    void U16(std::uint16_t value) {
        bytes_.push_back(static_cast<char>(value & 0xFF));
        bytes_.push_back(static_cast<char>(value >> 8));
    }
    // The array of five holds four letters and the terminator, so a tag of another length does not
    // compile.
    void Tag(const char (&tag)[5]) { bytes_.append(tag, 4); }
    void Bytes(const std::string& data) { bytes_ += data; }
    // Returns where the payload starts, just past the four size bytes that End finds again at
    // start - 4.
    std::size_t Begin(const char (&tag)[5]) {
        Tag(tag);
        U32(0);
        return bytes_.size();
    }
    // The start lies before the kind tag, so a list's size counts those four bytes too.
    std::size_t BeginList(const char (&list)[5], const char (&kind)[5]) {
        const std::size_t start = Begin(list);
        Tag(kind);
        return start;
    }
    // RIFF chunks start at even offsets, and the padding byte is not part of the chunk's own size.
    // Five bytes of payload store a size of 5 and take up six; the enclosing list, closed later,
    // counts all six.
    void End(std::size_t start) {
        const auto size = static_cast<std::uint32_t>(bytes_.size() - start);
        for (int i = 0; i < 4; ++i)
            bytes_[start - 4 + static_cast<std::size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
        if (size % 2) bytes_.push_back('\0');
    }
    std::size_t Size() const { return bytes_.size(); }
    const std::string& Data() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace

MjpegAviWriter::MjpegAviWriter(int width, int height, int framesPerSecond)
    : width_(width), height_(height), framesPerSecond_(framesPerSecond) {}

void MjpegAviWriter::AddFrame(std::string jpeg) {
    frames_.push_back(std::move(jpeg));
}

void MjpegAviWriter::Write(const std::filesystem::path& path) const {
    const auto frames = static_cast<std::uint32_t>(frames_.size());
    const auto width = static_cast<std::uint32_t>(width_), height = static_cast<std::uint32_t>(height_);
    // Stays 0 for a clip without frames, which still gets complete headers and an empty index.
    std::uint32_t largest = 0;
    for (const std::string& frame : frames_)
        largest = std::max(largest, static_cast<std::uint32_t>(frame.size()));

    Riff riff;
    const std::size_t file = riff.BeginList("RIFF", "AVI ");
    const std::size_t header = riff.BeginList("LIST", "hdrl");
    const std::size_t avih = riff.Begin("avih");
    // The frame rate must be above zero, as it divides here. At 10 frames a second this is
    // 100,000.
    riff.U32(1'000'000u / static_cast<std::uint32_t>(framesPerSecond_));  // microseconds a frame
    // An upper bound on the bytes a second, as if each frame were the largest: 20,000 bytes at 10
    // frames a second give 200,000.
    riff.U32(largest * static_cast<std::uint32_t>(framesPerSecond_));
    riff.U32(0);
    riff.U32(kHasIndex);
    riff.U32(frames);
    riff.U32(0);
    riff.U32(1);  // streams
    riff.U32(largest);
    riff.U32(width);
    riff.U32(height);
    for (int reserved = 0; reserved < 4; ++reserved) riff.U32(0);
    riff.End(avih);
    const std::size_t stream = riff.BeginList("LIST", "strl");
    const std::size_t strh = riff.Begin("strh");
    riff.Tag("vids");
    riff.Tag("MJPG");
    riff.U32(0);                                             // flags
    riff.U16(0);                                             // priority
    riff.U16(0);                                             // language
    riff.U32(0);                                             // initial frames
    // Players divide rate by scale, so a scale of 1 makes the rate the plain frames a second.
    riff.U32(1);                                             // scale
    riff.U32(static_cast<std::uint32_t>(framesPerSecond_));  // rate
    riff.U32(0);                                             // start
    riff.U32(frames);
    riff.U32(largest);
    riff.U32(0xFFFFFFFFu);  // quality: default
    riff.U32(0);            // sample size
    // The picture's rectangle as left, top, right and bottom, in 16 bits each.
    riff.U16(0);
    riff.U16(0);
    riff.U16(static_cast<std::uint16_t>(width));
    riff.U16(static_cast<std::uint16_t>(height));
    riff.End(strh);
    const std::size_t strf = riff.Begin("strf");
    riff.U32(40);  // header size
    riff.U32(width);
    riff.U32(height);
    riff.U16(1);   // planes
    riff.U16(24);  // bits a pixel
    riff.Tag("MJPG");
    // The size of one picture once decoded, at three bytes a pixel.
    riff.U32(width * height * 3);
    for (int unused = 0; unused < 4; ++unused) riff.U32(0);
    riff.End(strf);
    riff.End(stream);
    riff.End(header);

    const std::size_t movi = riff.BeginList("LIST", "movi");
    const std::size_t moviData = movi;  // Index offsets count from the "movi" tag.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> index;
    for (const std::string& frame : frames_) {
        // Taken before Begin, so that it points at the chunk's tag and not its data. The first
        // frame is at 4, after the "movi" tag; if it has 101 bytes, the second is at 4 + 8 + 101 +
        // 1 = 114.
        index.emplace_back(static_cast<std::uint32_t>(riff.Size() - moviData),
                           static_cast<std::uint32_t>(frame.size()));
        const std::size_t chunk = riff.Begin("00dc");
        riff.Bytes(frame);
        riff.End(chunk);
    }
    riff.End(movi);
    const std::size_t idx = riff.Begin("idx1");
    for (const auto& [offset, size] : index) {
        riff.Tag("00dc");
        // Each JPEG decodes without its neighbours, so a player may seek to any of them.
        riff.U32(kKeyFrame);
        riff.U32(offset);
        riff.U32(size);
    }
    riff.End(idx);
    riff.End(file);

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(riff.Data().data(), static_cast<std::streamsize>(riff.Data().size()));
    // Catches a path that could not be opened as well, since writing to an unopened stream fails.
    if (!out) throw std::runtime_error("cannot write the clip " + path.string());
}

}  // namespace desktop
