// A picture the renderer can sample: loaded, rasterised from SVG, or drawn into (glyph pages).
// Texture coordinates run from (0, 0) at the picture's top left, its first pixel, to (1, 1) at its
// bottom right, as atlas rectangles are measured.
#pragma once

#include <cstdint>
#include <future>
#include <memory>

#include "engine/host/image.h"

namespace engine {

class Texture {
public:
    enum class Filter { Nearest, Linear };
    enum class Wrap { Clamp, Repeat };

    explicit Texture(Image image) : image_(std::move(image)) {}
    // A picture of a size known already, still being drawn on another thread: its pixels are waited
    // for when first asked for, at the latest by its first upload, which rethrows what the drawing
    // threw.
    Texture(int width, int height, std::shared_future<Image> pending) : pending_(std::move(pending)) {
        image_.width = width;
        image_.height = height;
    }
    // A copy has the same pixels but a GPU copy of its own.
    Texture(const Texture& other)
        : filter(other.filter),
          wrap(other.wrap),
          mipmaps(other.mipmaps),
          image_(other.Pixels()),
          version_(other.version_) {}
    Texture& operator=(const Texture&) = delete;

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const Image& Pixels() const {
        if (pending_.valid()) Settle();
        return image_;
    }
    // Changes go to the graphics card before the next draw.
    Image& EditPixels() {
        Pixels();
        ++version_;
        return image_;
    }
    std::uint64_t Version() const { return version_; }

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = false;
    // For pixels nothing reads back or changes once drawn, an atlas say: the renderer lets go of
    // them after the first upload, keeping the size. With the software rasteriser the graphics
    // card's copy is in the same memory, so keeping ours held every such page twice.
    bool releaseAfterUpload = false;
    void ReleaseUploaded() const { std::vector<std::uint8_t>().swap(image_.pixels); }

    mutable std::shared_ptr<void> gpu;  // The renderer's.

private:
    void Settle() const;

    mutable Image image_;
    mutable std::shared_future<Image> pending_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
