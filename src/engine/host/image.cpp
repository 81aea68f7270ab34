#include "engine/host/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

constexpr int kLargestSide = 4096;
constexpr std::size_t kPngSignatureSize = 8;
constexpr unsigned char kPngSignature[kPngSignatureSize] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SDL_RWops* ReadFrom(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

bool IsPng(std::string_view bytes) {
    return bytes.size() >= kPngSignatureSize &&
           std::equal(kPngSignature, kPngSignature + kPngSignatureSize,
                      reinterpret_cast<const unsigned char*>(bytes.data()));
}

// Whether every chunk lies wholly inside the bytes, up to the closing one. The decoder, asked for a
// chunk longer than what is left, inflates the length it was told, which can take many seconds.
bool PngChunksFit(std::string_view bytes) {
    constexpr std::size_t kFraming = 12;  // Length, type and checksum.
    std::size_t at = kPngSignatureSize;
    while (at + kFraming <= bytes.size()) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
        const std::size_t length = std::size_t{b[0]} << 24 | b[1] << 16 | b[2] << 8 | b[3];
        if (length > bytes.size() - at - kFraming) return false;
        if (std::string_view(bytes).substr(at + 4, 4) == "IEND") return true;
        at += kFraming + length;
    }
    return false;
}

bool IsJpeg(std::string_view bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

// Width and height from the first frame header, or nothing if the stream ends before one.
std::optional<std::pair<int, int>> JpegSize(std::string_view bytes) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (byte(at) != 0xFF) return std::nullopt;
        const unsigned char marker = byte(at + 1);
        if (marker == 0xFF) {  // Fill byte.
            ++at;
            continue;
        }
        const std::size_t length = byte(at + 2) << 8 | byte(at + 3);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            return std::pair{byte(at + 7) << 8 | byte(at + 8), byte(at + 5) << 8 | byte(at + 6)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// Whether the opening tag gives the drawing a size. The rasteriser leaks what it parsed when it
// finds none, so such text is refused before it gets there.
bool SvgHasSize(std::string_view svg) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return false;
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = svg.substr(open, close - open);
    const bool sized =
        tag.find("width=") != std::string_view::npos && tag.find("height=") != std::string_view::npos;
    return sized || tag.find("viewBox=") != std::string_view::npos;
}

// The surface, whatever its format, as straight RGBA bytes in memory order.
std::optional<Image> FromSurface(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    SurfacePtr owned(loaded);
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rowBytes, image.At(0, y));
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

SurfacePtr ToSurface(const Image& image) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                         image.width, image.height, 32, image.width * 4,
                                                         SDL_PIXELFORMAT_RGBA32));
}

// Collects what the encoder writes through a growing memory stream.
template <typename Save>
std::string Encode(const Image& image, Save save) {
    if (image.width <= 0 || image.height <= 0) return {};
    SurfacePtr surface = ToSurface(image);
    if (!surface) return {};
    std::string out;
    SDL_RWops* sink = SDL_AllocRW();
    sink->hidden.unknown.data1 = &out;
    sink->size = [](SDL_RWops* ops) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ops->hidden.unknown.data1)->size());
    };
    sink->seek = [](SDL_RWops* ops, Sint64 offset, int whence) -> Sint64 {
        // Only telling is supported: the encoders write straight through.
        if (offset != 0 || whence == RW_SEEK_SET) return -1;
        return static_cast<Sint64>(static_cast<std::string*>(ops->hidden.unknown.data1)->size());
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(ops->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink->close = [](SDL_RWops* ops) -> int {
        SDL_FreeRW(ops);
        return 0;
    };
    const bool saved = save(surface.get(), sink) == 0;
    SDL_RWclose(sink);
    return saved ? out : std::string{};
}

}  // namespace

Image::Image(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows * 4, 0) {}

Image Image::Resized(int columns, int rows) const {
    Image out(columns, rows);
    if (width <= 0 || height <= 0 || columns <= 0 || rows <= 0) return out;
    // Each target pixel averages the source area it covers, weighted by coverage and by alpha, so
    // that transparent pixels lend no colour to their neighbours' edges.
    const double scaleX = static_cast<double>(width) / columns, scaleY = static_cast<double>(height) / rows;
    for (int ty = 0; ty < rows; ++ty) {
        const double y0 = ty * scaleY, y1 = (ty + 1) * scaleY;
        for (int tx = 0; tx < columns; ++tx) {
            const double x0 = tx * scaleX, x1 = (tx + 1) * scaleX;
            double sum[4] = {0, 0, 0, 0}, area = 0;
            for (int sy = static_cast<int>(y0); sy < height && sy < y1; ++sy) {
                const double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
                for (int sx = static_cast<int>(x0); sx < width && sx < x1; ++sx) {
                    const double w = wy * (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0));
                    if (w <= 0) continue;
                    const std::uint8_t* p = At(sx, sy);
                    const double alpha = p[3] / 255.0;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * alpha * w;
                    sum[3] += alpha * w;
                    area += w;
                }
            }
            std::uint8_t* q = out.At(tx, ty);
            if (area <= 0) continue;
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<std::uint8_t>(sum[3] > 0 ? std::lround(sum[c] / sum[3]) : 0);
            q[3] = static_cast<std::uint8_t>(std::lround(sum[3] / area * 255));
        }
    }
    return out;
}

namespace {

// Each format goes to its own decoder: the library's typed load still probes every other format,
// and would read a "JPEG" that holds a vector picture as one, past the size checks made here.
SDL_Surface* LoadWith(SDL_Surface* (*decode)(SDL_RWops*), std::string_view bytes) {
    SDL_RWops* source = ReadFrom(bytes);
    SDL_Surface* surface = decode(source);
    SDL_RWclose(source);
    return surface;
}

}  // namespace

std::optional<Image> DecodeImage(std::string_view bytes) {
    SurfacePtr loaded;
    // The header is read first, so that an oversized picture is refused before it is unpacked.
    if (IsPng(bytes)) {
        if (bytes.size() < 24) return std::nullopt;
        const auto be32 = [&](std::size_t at) {
            const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
            return static_cast<std::uint32_t>(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
        };
        if (be32(16) > kLargestSide || be32(20) > kLargestSide || !PngChunksFit(bytes)) return std::nullopt;
        loaded.reset(LoadWith(IMG_LoadPNG_RW, bytes));
    } else if (IsJpeg(bytes)) {
        const auto size = JpegSize(bytes);
        if (!size || size->first > kLargestSide || size->second > kLargestSide) return std::nullopt;
        loaded.reset(LoadWith(IMG_LoadJPG_RW, bytes));
    } else {
        return std::nullopt;
    }
    if (!loaded || loaded->w > kLargestSide || loaded->h > kLargestSide) return std::nullopt;
    return FromSurface(loaded.release());
}

std::optional<Image> RasteriseSvg(std::string_view svg, int width, int height) {
    if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    if (!SvgHasSize(svg)) return std::nullopt;
    SDL_RWops* source = ReadFrom(svg);
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    if (surface && (surface->w > kLargestSide || surface->h > kLargestSide)) {
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    return FromSurface(surface);
}

std::string EncodePng(const Image& image) {
    return Encode(image, [](SDL_Surface* s, SDL_RWops* dst) { return IMG_SavePNG_RW(s, dst, 0); });
}

std::string EncodeJpeg(const Image& image, int quality) {
    return Encode(image,
                  [quality](SDL_Surface* s, SDL_RWops* dst) { return IMG_SaveJPG_RW(s, dst, 0, quality); });
}

}  // namespace engine
