// Drawings rasterised ahead of time, when the game is built, so that a launch reads their pixels
// instead of drawing them again. Each picture is kept under its name with a digest of its drawing
// and of the size it was asked for: a drawing changed since, or wanted at another size, is not
// found, and its caller rasterises it as it would with no pictures at all.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/image.h"

namespace engine {

class DrawnPictures {
public:
    // Nothing is kept from bytes that are not such a file, or that end short of what they promise.
    static DrawnPictures Read(std::string_view bytes);
    std::string Write() const;

    // `width` and `height` are the size asked of the rasteriser, 0 for the drawing's own.
    void Add(std::string name, std::string_view svg, int width, int height, Image picture);
    // The picture drawn from this very drawing at this size, handed over once; nothing otherwise.
    std::optional<Image> Take(std::string_view name, std::string_view svg, int width, int height);

    std::size_t size() const { return pictures_.size(); }

private:
    struct Kept {
        std::uint64_t digest = 0;
        Image picture;
    };

    std::map<std::string, Kept, std::less<>> pictures_;
};

}  // namespace engine
