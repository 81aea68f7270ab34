/*
 * Turns SVG drawings into one square texture page and a table of named sprites on it.
 * RasteriseAtlasSources yields one picture per source, taken from DrawnPictures where possible and
 * otherwise drawn on several threads; PackAtlas arranges them and copies them to the page. Sources
 * and pictures correspond by index. Both stages need the same pixel size, in interface units per
 * pixel, or the borders would not suit the pictures. A drawing that fails leaves an empty picture,
 * and PackAtlas throws on it.
 */
#include "engine/widgets/atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <regex>
#include <thread>

#include "engine/base/errors.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/widgets/drawn_pictures.h"

namespace engine {
namespace {

constexpr int kGutter = 2;  // Pixels of repeated edge around each sprite.
constexpr int kWhiteSize = 8;
constexpr int kSmallestPage = 256;
constexpr int kLargestPage = 4096;
constexpr float kUnitsWide = 720, kUnitsHigh = 1280;  // The portrait view, in interface units.
constexpr float kFinestPixelsPerUnit = 2;
constexpr float kPixelsPerUnitStep = 4;  // Quarters.
// Threads that rasterise beside the caller: a few drawings each at least, since a thread costs
// about as much to start as a small drawing to rasterise.
constexpr std::size_t kMostRasterThreads = 7;
constexpr std::size_t kSourcesPerThread = 4;

// The image is borrowed from the vector of pictures, which must outlive the item and keep its
// storage.
struct Placed {
    const Image* image;
    AtlasSprite sprite;
};

// Shelf packing, tallest first. False if the set does not fit the page.
bool Pack(std::vector<Placed>& items, int pageSize) {
    // x and y mark the next free slot and shelf the height of the current row. On a 256-pixel page
    // pictures 100 wide take 104 each, so two share a row and the third opens another.
    int x = 0, y = 0, shelf = 0;
    for (Placed& item : items) {
        const int w = item.sprite.width + 2 * kGutter, h = item.sprite.height + 2 * kGutter;
        if (w > pageSize) return false;
        if (x + w > pageSize) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + h > pageSize) return false;
        // The position excludes the gutter, so it is where the picture itself starts. After a
        // failed attempt some positions are already set; the next attempt writes them anew.
        item.sprite.x = x + kGutter;
        item.sprite.y = y + kGutter;
        x += w;
        shelf = std::max(shelf, h);
    }
    return true;
}

// A row at a time, its edge pixels repeated either side: the launch packs millions of pixels.
void Blit(Image& page, const Image& picture, int left, int top) {
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    // Rows outside the picture are clamped to its first or last one, which fills the gutter above
    // and below. The caller must leave kGutter pixels free on every side, as Pack does.
    for (int y = -kGutter; y < picture.height + kGutter; ++y) {
        const std::uint8_t* from = picture.At(0, std::clamp(y, 0, picture.height - 1));
        std::uint8_t* to = page.At(left - kGutter, top + y);
        for (int x = 0; x < kGutter; ++x, to += 4) std::copy_n(from, 4, to);
        to = std::copy_n(from, row, to);
        for (int x = 0; x < kGutter; ++x, to += 4) std::copy_n(from + row - 4, 4, to);
    }
}

// Divides, since pixelSize is units per pixel: at 0.5 a border of 10 units is 20 pixels.
int ToPixels(int units, float pixelSize) {
    return static_cast<int>(std::lround(units / pixelSize));
}

struct Pixels {
    int width, height;
};

// The size asked of the rasteriser: 0 by 0 for the drawing's own.
Pixels PixelsOf(const AtlasSource& source, float pixelSize) {
    return {source.width > 0 ? ToPixels(source.width, pixelSize) : 0,
            source.height > 0 ? ToPixels(source.height, pixelSize) : 0};
}

// `pattern` is made once by its caller: a regular expression takes longer to make than to match, and
// the launch reads a hundred drawings.
std::optional<int> Attribute(const std::string& tag, const std::regex& pattern) {
    // Searches anywhere in the tag and rounds to whole units, so "23.6" gives 24.
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) return std::nullopt;
    return static_cast<int>(std::lround(std::stod(match[1])));
}

}  // namespace

AtlasSource AtlasSourceOf(std::string name, std::string svg) {
    AtlasSource source;
    source.name = std::move(name);
    // Only the text up to the first '>' is searched, so the width of a shape further in is not
    // taken for the drawing's.
    const std::string tag = svg.substr(0, svg.find('>'));
    static const std::regex width("\\bwidth=\"([0-9.]+)"), height("\\bheight=\"([0-9.]+)");
    source.width = Attribute(tag, width).value_or(0);
    source.height = Attribute(tag, height).value_or(0);
    static const std::regex slice("data-slice=\"([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)\"");
    std::smatch match;
    if (std::regex_search(tag, match, slice)) {
        source.borderLeft = std::stoi(match[1]);
        source.borderRight = std::stoi(match[2]);
        source.borderTop = std::stoi(match[3]);
        source.borderBottom = std::stoi(match[4]);
    }
    source.svg = std::move(svg);
    return source;
}

// With depth neither tested nor written, the order of drawing alone decides what lies on top. Back
// faces are kept, so a mirrored widget still shows. A null texture is accepted, as for the plain
// material.
std::shared_ptr<Material> MakeUiMaterial(std::shared_ptr<Texture> texture) {
    auto material = std::make_shared<Material>(Shader::Ui, "ui");
    material->blend = Blend::Alpha;
    material->renderQueue = render_queue::Transparent;
    material->depthWrite = false;
    material->depthTest = false;
    material->cullBack = false;
    material->texture = std::move(texture);
    return material;
}

Atlas::Atlas(Image page, std::vector<AtlasSprite> sprites, float pixelSize)
    : texture_(std::make_shared<Texture>(std::move(page))), pixelSize_(pixelSize) {
    texture_->releaseAfterUpload = true;
    material_ = MakeUiMaterial(texture_);
    plainMaterial_ = MakeUiMaterial(nullptr);
    plainMaterial_->name = "ui plain";
    for (AtlasSprite& sprite : sprites) {
        // Copied first, because the sprite that holds the name is itself moved in the same call.
        std::string name = sprite.name;
        sprites_.emplace(std::move(name), std::move(sprite));
    }
}

const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

std::vector<std::string> Atlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : sprites_) names.push_back(name);
    return names;
}

float AtlasPixelSizeFor(int viewWidth, int viewHeight) {
    // The larger ratio counts. A view of 1000 by 1600 gives 1.39 and 1.25; 1.39 rounds up to 1.5
    // pixels per unit, so the result is 0.667. Rounding to quarters lets views of similar size
    // share one pixel size.
    const float shown =
        std::max(static_cast<float>(viewWidth) / kUnitsWide, static_cast<float>(viewHeight) / kUnitsHigh);
    const float pixelsPerUnit =
        std::clamp(std::ceil(shown * kPixelsPerUnitStep) / kPixelsPerUnitStep, 1.0f, kFinestPixelsPerUnit);
    return 1 / pixelsPerUnit;
}

std::vector<Image> RasteriseAtlasSources(const std::vector<AtlasSource>& sources, float pixelSize,
                                         DrawnPictures* drawn) {
    // Slots start empty, and one still empty at the end means that its drawing failed.
    std::vector<Image> pictures(sources.size());
    std::vector<std::size_t> undrawn;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const Pixels size = PixelsOf(sources[i], pixelSize);
        std::optional<Image> picture =
            drawn ? drawn->Take(sources[i].name, sources[i].svg, size.width, size.height) : std::nullopt;
        if (picture) {
            pictures[i] = std::move(*picture);
        } else {
            undrawn.push_back(i);
        }
    }
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The shared counter hands each index to one thread, which alone writes that slot, so the
        // pictures need no lock.
        for (std::size_t k = next++; k < undrawn.size(); k = next++) {
            const std::size_t i = undrawn[k];
            const AtlasSource& source = sources[i];
            const auto [w, h] = PixelsOf(source, pixelSize);
            std::optional<Image> picture = RasteriseSvg(source.svg, w, h);
            // Failure is left for the caller to see in the empty slot; an exception that escaped a
            // thread would end the program.
            if (!picture || picture->width == 0 || picture->height == 0) continue;
            if (w > 0 && h > 0 && (picture->width != w || picture->height != h))
                *picture = picture->Resized(w, h);
            pictures[i] = std::move(*picture);
        }
    };
    // hardware_concurrency may answer 0, which is raised to 1 before the caller's own share is
    // taken off. With 8 reported and 20 drawings left it is the least of 7, 7 and 5, so 5 threads;
    // with fewer than 4 drawings the caller works alone.
    const std::size_t others =
        std::min<std::size_t>({std::max(std::thread::hardware_concurrency(), 1u) - 1, kMostRasterThreads,
                               undrawn.size() / kSourcesPerThread});
    std::vector<std::jthread> threads;
    threads.reserve(others);
    for (std::size_t i = 0; i < others; ++i) threads.emplace_back(work);
    work();
    return pictures;
}

void DrawAtlasSourcesAhead(const std::vector<AtlasSource>& sources, float pixelSize, DrawnPictures& drawn) {
    std::vector<Image> pictures = RasteriseAtlasSources(sources, pixelSize);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (pictures[i].width == 0) continue;
        // The same size calculation as in RasteriseAtlasSources, so a later Take for this source
        // and pixel size asks with the same values.
        const Pixels size = PixelsOf(sources[i], pixelSize);
        drawn.Add(sources[i].name, sources[i].svg, size.width, size.height, std::move(pictures[i]));
    }
}

std::shared_ptr<Atlas> BuildAtlas(const std::vector<AtlasSource>& sources, float pixelSize) {
    return PackAtlas(sources, RasteriseAtlasSources(sources, pixelSize), pixelSize);
}

std::shared_ptr<Atlas> PackAtlas(const std::vector<AtlasSource>& sources, std::vector<Image> pictures,
                                 float pixelSize) {
    if (pictures.size() != sources.size()) throw FatalError("sprites: a picture is missing for a drawing");
    pictures.reserve(sources.size() + 1);
    std::vector<Placed> items;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const AtlasSource& source = sources[i];
        if (pictures[i].width == 0 || pictures[i].height == 0)
            throw FatalError("sprite " + source.name + ": the drawing does not rasterise");
        // Width and height come from the picture, since a source may state no size. The zeros are
        // the position, which Pack fills in.
        AtlasSprite sprite{source.name,
                           0,
                           0,
                           pictures[i].width,
                           pictures[i].height,
                           ToPixels(source.borderLeft, pixelSize),
                           ToPixels(source.borderRight, pixelSize),
                           ToPixels(source.borderTop, pixelSize),
                           ToPixels(source.borderBottom, pixelSize)};
        items.push_back({nullptr, sprite});
    }
    Image white(kWhiteSize, kWhiteSize);
    std::fill(white.pixels.begin(), white.pixels.end(), std::uint8_t{255});
    pictures.push_back(std::move(white));
    // The white square is packed like any other sprite. Its size and borders are already in pixels
    // and do not go through ToPixels.
    items.push_back({nullptr, {Atlas::kWhite, 0, 0, kWhiteSize, kWhiteSize, 2, 2, 2, 2}});
    // Pointers are taken only after the last push_back, which could have moved the pictures, and
    // before the sort, while both vectors still share their indices.
    for (std::size_t i = 0; i < items.size(); ++i) items[i].image = &pictures[i];

    // Pack relies on this order to waste little of each shelf. Being stable, the sort keeps equal
    // heights in source order, so the same input gives the same layout.
    std::ranges::stable_sort(items, std::greater<>{}, [](const Placed& p) { return p.sprite.height; });
    int pageSize = kSmallestPage;
    // Each attempt packs everything again on a page twice as wide and high, from 256 up to 4096.
    while (!Pack(items, pageSize)) {
        pageSize *= 2;
        if (pageSize > kLargestPage) throw FatalError("sprites: the set does not fit one 4096-pixel page");
    }
    Image page(pageSize, pageSize);
    std::vector<AtlasSprite> sprites;
    for (const Placed& item : items) {
        Blit(page, *item.image, item.sprite.x, item.sprite.y);
        sprites.push_back(item.sprite);
    }
    return std::make_shared<Atlas>(std::move(page), std::move(sprites), pixelSize);
}

}  // namespace engine
