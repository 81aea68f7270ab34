// Pictures in memory, and the file formats they come from and go to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA with straight alpha, top row first.

    Image() = default;
    Image(int columns, int rows);  // Transparent.

    std::uint8_t* At(int x, int y) { return &pixels[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[Offset(x, y)]; }
    Image Resized(int columns, int rows) const;  // Averages the pixels that fall together.

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
};

// PNG or JPEG. Nothing for anything else, or for a picture over 4096 pixels a side.
std::optional<Image> DecodeImage(std::string_view bytes);
// With a size of 0 by 0, at the size the drawing names.
std::optional<Image> RasteriseSvg(std::string_view svg, int width = 0, int height = 0);
std::string EncodePng(const Image& image);
std::string EncodeJpeg(const Image& image, int quality);

}  // namespace engine
