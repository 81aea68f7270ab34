// One texture page holding many named pictures, so that the widgets drawn from it share one batch.
// Pages are built from SVG drawings, each rasterised at the size it is shown at.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/image.h"

namespace engine {

class DrawnPictures;
class Material;
class Texture;

struct AtlasSprite {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // Pixels of the page, from its top left corner.
    // How far in from each edge the stretchable middle begins, in pixels, for nine-slicing.
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    // Clear margin around the picture that packing trimmed away. Drawings are packed whole, so
    // these stay 0; the full extent is padding plus size.
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
};

class Atlas {
public:
    Atlas(Image page, std::vector<AtlasSprite> sprites, float pixelSize);

    const AtlasSprite* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::shared_ptr<Material>& material() const { return material_; }
    // The same, sampling nothing, for the plain patch: a flat fill shaded as its colour alone, which
    // is what the patch's white gives, for a fraction of a sampled pixel's cost on a software
    // rasteriser. The dim under a popup fills the whole view.
    const std::shared_ptr<Material>& plainMaterial() const { return plainMaterial_; }
    // Interface units that one pixel of the page covers at a sprite's natural size.
    float pixelSize() const { return pixelSize_; }

    static constexpr const char* kWhite = "_white";  // A plain patch, for flat fills.

private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Material> material_, plainMaterial_;
    std::map<std::string, AtlasSprite, std::less<>> sprites_;
    float pixelSize_;
};

// A material for pictures drawn by panels: the picture times the vertex colour, blended, unlit.
std::shared_ptr<Material> MakeUiMaterial(std::shared_ptr<Texture> texture);

struct AtlasSource {
    std::string name;
    std::string svg;
    int width = 0, height = 0;  // Interface units it is drawn at, natural size; 0 for the drawing's own.
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;  // Interface units.
};

// A drawing named after its file, at the size its own `width` and `height` give, sliced as its
// `data-slice="left right top bottom"` says.
AtlasSource AtlasSourceOf(std::string name, std::string svg);

// Rasterises each drawing at its size divided by `pixelSize` and packs them into one page, with a
// gutter of repeated edge pixels around each so that filtering never bleeds in a neighbour.
// A drawing that does not rasterise, or a set that cannot fit 4096 pixels square, is a FatalError.
std::shared_ptr<Atlas> BuildAtlas(const std::vector<AtlasSource>& sources, float pixelSize = 0.5f);

// The two halves of BuildAtlas. The drawings are rasterised on several threads at once, each into
// its own picture, so the pictures are the same whatever the threads; a drawing that does not
// rasterise is an empty picture. This half touches nothing but its arguments and may itself run on
// a thread of its own, while the caller goes on. Packing throws as BuildAtlas does. Pictures found
// in `drawn`, drawn ahead of time from the same drawings at the same sizes, are taken from it
// instead of being rasterised again.
std::vector<Image> RasteriseAtlasSources(const std::vector<AtlasSource>& sources, float pixelSize,
                                         DrawnPictures* drawn = nullptr);
// Rasterises the drawings as the above does, keeping each picture in `drawn` for it to take at the
// same pixel size. A drawing that does not rasterise is left out.
void DrawAtlasSourcesAhead(const std::vector<AtlasSource>& sources, float pixelSize, DrawnPictures& drawn);
std::shared_ptr<Atlas> PackAtlas(const std::vector<AtlasSource>& sources, std::vector<Image> pictures,
                                 float pixelSize);

// The pixel size at which drawings are as sharp as a view of that many pixels shows them: at least
// one page pixel to a screen pixel, in steps of a quarter, and never finer than half a unit. A
// page drawn finer than the screen costs four times the memory for each doubling, twice over once
// the graphics driver holds its own copy.
float AtlasPixelSizeFor(int viewWidth, int viewHeight);

}  // namespace engine
