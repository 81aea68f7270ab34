// The letters every label draws with: heavy rounded type for Latin and Japanese, with a Chinese face
// behind it for whatever the first lacks. Glyphs are rasterised on first use into one shared page.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/base/math.h"

namespace engine {

class Material;
class Texture;

enum class FontWeight { Black, Bold };

struct GlyphBitmap {
    Vec2 uvMin{}, uvMax{};        // Top left and bottom right on the page.
    float left = 0, top = 0;      // From the pen on the baseline to the bitmap's top left, in ems; y up.
    float width = 0, height = 0;  // In ems.
    bool empty = true;
};

class Glyphs {
public:
    static Glyphs& Instance();

    // Finds the fonts, or throws a FatalError naming the one that is missing.
    Glyphs();
    // Starts finding the fonts' files on another thread, so that the first label drawn need not
    // wait for fontconfig to read its configuration; the constructor then takes what it found.
    static void FindFontsAhead();
    ~Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    // All in ems, the same at any size: layout does not depend on the screen.
    float Advance(FontWeight weight, char32_t character);
    float Ascender() const { return ascender_; }
    float Descender() const { return descender_; }  // Negative.
    float LineHeight() const { return ascender_ - descender_; }
    bool Has(char32_t character) const;

    // Rasterised at `pixels` per em; may clear the page to make room, so the result is good until
    // the next call that rasterises.
    const GlyphBitmap& Bitmap(FontWeight weight, char32_t character, int pixels);
    // The size among the few that are kept which best serves `pixels` per em.
    static int BucketFor(float pixels);

    const std::shared_ptr<Texture>& page() const { return page_; }
    const std::shared_ptr<Material>& material() const { return material_; }

private:
    struct Faces;
    struct Place;

    bool GrowPage();  // False once the page is as large as it may be.
    void ClearPage();

    std::unique_ptr<Faces> faces_;
    float ascender_ = 0.9f, descender_ = -0.2f;
    std::map<std::pair<int, char32_t>, float> advances_;
    std::map<std::tuple<int, char32_t, int>, GlyphBitmap> bitmaps_;
    std::shared_ptr<Texture> page_;
    std::shared_ptr<Material> material_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
