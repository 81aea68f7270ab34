/*
 * Finds the fonts, measures characters and draws them into one shared texture page for text. The
 * constructor opens two primary faces and a fallback, using the file lookup from FindFontsAhead if
 * it was begun. Advance and Bitmap both choose a face through Faces::For and cache their results,
 * Advance by weight and character, Bitmap by pixel size as well. Bitmap fills the page shelf by
 * shelf; when there is no room GrowPage doubles it, and at the largest size ClearPage empties it.
 * Both change where glyphs lie, so texture coordinates copied out earlier no longer hold.
 */
#include "engine/widgets/glyphs.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <future>
#include <span>
#include <string>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/shared.h"
#include "engine/widgets/atlas.h"

namespace engine {
namespace {

// The page starts small, so that refreshing it on the graphics card is cheap, and doubles as
// languages and sizes add letters; only a full page of the largest size is started afresh.
constexpr int kFirstPageSize = 1024;
constexpr int kLargestPageSize = 4096;
// One clear pixel on each side of a glyph, so that filtering at its edge does not pick up a
// neighbour.
constexpr int kPadding = 2;
constexpr int kMetricPixels = 64;  // Outlines are scaled exactly, so one size gives every advance.
// The Chinese face is lighter than the heavy face it stands in for; its strokes are thickened by
// this share of an em, by weight, so that mixed text keeps one colour.
constexpr std::array<float, 2> kFallbackEmbolden = {0.07f, 0.04f};
// Sizes a sixth apart or less, so that letters are never drawn much larger or smaller than made.
constexpr std::array<int, 13> kBuckets = {16, 20, 24, 28, 32, 38, 44, 52, 60, 72, 86, 104, 128};

struct FontWanted {
    const char* family;
    const char* style;
    const char* package;
};

constexpr FontWanted kBlackFace{"M PLUS 1", "Black", "fonts-mplus"};
constexpr FontWanted kBoldFace{"M PLUS 1", "Bold", "fonts-mplus"};
constexpr FontWanted kFallbackFace{"WenQuanYi Micro Hei", "Regular", "fonts-wqy-microhei"};

// Empty if fontconfig has no face of that family.
std::string MatchFontFile(FcConfig* config, const FontWanted& wanted) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.family));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(wanted.style));
    // Both substitutions must come before the match: they apply the configuration's rules and fill
    // in the properties the pattern leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* family = nullptr;
        FcChar8* path = nullptr;
        // Fontconfig always offers something; only the family asked for will do.
        bool sameFamily = false;
        // A font can list several family names, for instance in different languages, so each one
        // is compared.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
            if (std::strcmp(reinterpret_cast<const char*>(family), wanted.family) == 0) sameFamily = true;
        }
        // The path belongs to the match, so it is copied into the string before the match is
        // destroyed.
        if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

// The file of each face, in the order asked for. Fontconfig's configuration is read once for all
// of them: reading it costs far more than a match.
std::vector<std::string> FindFontFiles(std::span<const FontWanted> faces) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::vector<std::string> files;
    for (const FontWanted& wanted : faces) files.push_back(MatchFontFile(config, wanted));
    FcConfigDestroy(config);
    // Checked only after the configuration is released, so that the throw does not leak it.
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (files[i].empty()) {
            throw FatalError(fmt::format("font {} {} not found: install the package {}", faces[i].family,
                                         faces[i].style, faces[i].package));
        }
    }
    return files;
}

// The constructor takes the files by position: 0 is Black, 1 is Bold, 2 is the fallback. Keep the
// two in step.
const std::array kFaces = {kBlackFace, kBoldFace, kFallbackFace};

// The lookup begun ahead of the first label, if it was.
struct FontLookup {
    std::future<std::vector<std::string>> files;
};

}  // namespace

struct Glyphs::Faces {
    FT_Library library = nullptr;
    std::array<FT_Face, 2> primary{};  // By weight.
    FT_Face fallback = nullptr;

    // Faces go before the library that owns them. The null checks cover a constructor that threw
    // after opening only some of the faces.
    ~Faces() {
        for (FT_Face face : primary)
            if (face) FT_Done_Face(face);
        if (fallback) FT_Done_Face(fallback);
        if (library) FT_Done_FreeType(library);
    }

    FT_Face Open(const FontWanted& wanted, const std::string& file) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
            throw FatalError(fmt::format("font {}: cannot read {}", wanted.family, file));
        return face;
    }

    // The face that has the character, and its index there; index 0 draws the missing-glyph box.
    std::pair<FT_Face, FT_UInt> For(FontWeight weight, char32_t character) const {
        FT_Face face = primary[static_cast<std::size_t>(weight)];
        if (const FT_UInt index = FT_Get_Char_Index(face, character)) return {face, index};
        if (const FT_UInt index = FT_Get_Char_Index(fallback, character)) return {fallback, index};
        return {face, 0};
    }
};

Glyphs& Glyphs::Instance() {
    return Shared<Glyphs>();
}

// Starts the search on its own thread; while a result is pending or not yet collected, another
// call does nothing.
void Glyphs::FindFontsAhead() {
    FontLookup& lookup = Shared<FontLookup>();
    if (!lookup.files.valid())
        lookup.files = std::async(std::launch::async, [] { return FindFontFiles(kFaces); });
}

Glyphs::Glyphs() : faces_(std::make_unique<Faces>()) {
    FontLookup& lookup = Shared<FontLookup>();
    // get() waits for a search still running and rethrows here the FatalError of a font that was
    // not found.
    const std::vector<std::string> files = lookup.files.valid() ? lookup.files.get() : FindFontFiles(kFaces);
    if (FT_Init_FreeType(&faces_->library) != 0) throw FatalError("fonts: FreeType does not start");
    faces_->primary[static_cast<std::size_t>(FontWeight::Black)] = faces_->Open(kBlackFace, files[0]);
    faces_->primary[static_cast<std::size_t>(FontWeight::Bold)] = faces_->Open(kBoldFace, files[1]);
    faces_->fallback = faces_->Open(kFallbackFace, files[2]);
    const FT_Face face = faces_->primary[0];
    // Font units become shares of an em: an ascender of 860 in a face of 1000 units per em gives
    // 0.86.
    ascender_ = static_cast<float>(face->ascender) / static_cast<float>(face->units_per_EM);
    descender_ = static_cast<float>(face->descender) / static_cast<float>(face->units_per_EM);
    page_ = std::make_shared<Texture>(Image(kFirstPageSize, kFirstPageSize));
    material_ = MakeUiMaterial(page_);
    material_->name = "glyphs";
}

Glyphs::~Glyphs() = default;

bool Glyphs::Has(char32_t character) const {
    return faces_->For(FontWeight::Black, character).second != 0;
}

// The advance is in ems, so callers scale it by their font size. A glyph that does not load is
// cached with advance 0 and not tried again.
float Glyphs::Advance(FontWeight weight, char32_t character) {
    const auto key = std::pair{static_cast<int>(weight), character};
    if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
    const auto [face, index] = faces_->For(weight, character);
    float advance = 0;
    if (FT_Set_Pixel_Sizes(face, 0, kMetricPixels) == 0 &&
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        // linearHoriAdvance is in 1/65536 of a pixel: 2097152 is 32 pixels, which at 64 pixels to
        // the em is 0.5.
        advance = static_cast<float>(face->glyph->linearHoriAdvance) / 65536.0f / kMetricPixels;
        // Bitmap thickens fallback outlines by this same share, so the advance widens with them.
        if (face == faces_->fallback) advance += kFallbackEmbolden[static_cast<std::size_t>(weight)];
    }
    advances_.emplace(key, advance);
    return advance;
}

// Picks the smallest bucket that is at least 97% of the size wanted, so a slight enlargement is
// accepted: 20.5 asks for 19.9 and gets 20, while 21 asks for 20.4 and gets 24. Anything beyond
// the last bucket gets 128.
int Glyphs::BucketFor(float pixels) {
    for (const int bucket : kBuckets)
        if (static_cast<float>(bucket) >= pixels * 0.97f) return bucket;
    return kBuckets.back();
}

bool Glyphs::GrowPage() {
    const int size = page_->Width();
    if (size >= kLargestPageSize) return false;
    Image bigger(size * 2, size * 2);
    const Image& old = page_->Pixels();
    // The old rows are copied before EditPixels replaces the image they are read from. They keep
    // their pixel positions in the top left corner, so the shelf position stays valid.
    for (int y = 0; y < size; ++y)
        std::copy_n(old.At(0, y), static_cast<std::size_t>(size) * 4, bigger.At(0, y));
    page_->EditPixels() = std::move(bigger);
    // The same pixel is half as far along a page twice as wide: x 512 was 0.5 of 1024 and is 0.25
    // of 2048.
    for (auto& [key, glyph] : bitmaps_) {
        glyph.uvMin *= 0.5f;
        glyph.uvMax *= 0.5f;
    }
    return true;
}

// The cache, the pixels and the shelf position are reset together; a glyph left in the cache would
// point at pixels that later glyphs overwrite.
void Glyphs::ClearPage() {
    Log::Info("glyph page full: starting it afresh");
    bitmaps_.clear();
    Image& pixels = page_->EditPixels();
    std::fill(pixels.pixels.begin(), pixels.pixels.end(), std::uint8_t{0});
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

// Returns the cached glyph or draws it now. A glyph that fails to load or render is cached as it
// stands, so the failure is not repeated for every letter. The reference points into the cache,
// which ClearPage empties, so it must not be kept across later calls.
const GlyphBitmap& Glyphs::Bitmap(FontWeight weight, char32_t character, int pixels) {
    const auto key = std::tuple{static_cast<int>(weight), character, pixels};
    if (const auto found = bitmaps_.find(key); found != bitmaps_.end()) return found->second;
    GlyphBitmap glyph;
    const auto [face, index] = faces_->For(weight, character);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT) != 0) {
        return bitmaps_.emplace(key, glyph).first->second;
    }
    if (face == faces_->fallback && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // FreeType takes the strength in 1/64 of a pixel: a share of 0.07 at 32 pixels is 2.24
        // pixels, passed as 143.
        const float strength =
            kFallbackEmbolden[static_cast<std::size_t>(weight)] * static_cast<float>(pixels);
        FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(strength * 64));
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0)
        return bitmaps_.emplace(key, glyph).first->second;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    // A space has no pixels: it skips the page and keeps the default fields.
    if (w > 0 && h > 0) {
        const int pageSize = page_->Width();
        // Glyphs stand side by side on a shelf as high as its tallest one. One that would cross
        // the right edge starts a new shelf below.
        if (shelfX_ + w + kPadding > pageSize) {
            shelfX_ = 0;
            shelfY_ += shelfHeight_;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h + kPadding > pageSize && !GrowPage()) ClearPage();
        // Computed only now, because ClearPage may just have moved the shelf back to the corner.
        const int x = shelfX_ + kPadding / 2, y = shelfY_ + kPadding / 2;
        Image& page = page_->EditPixels();
        for (int row = 0; row < h; ++row) {
            // Rows are stepped by pitch, not width, since FreeType may pad them.
            const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            for (int column = 0; column < w; ++column) {
                std::uint8_t* target = page.At(x + column, y + row);
                // White with the coverage in alpha, so that multiplying by the vertex colour gives
                // letters of that colour.
                target[0] = target[1] = target[2] = 255;
                target[3] = source[column];
            }
        }
        shelfX_ += w + kPadding;
        shelfHeight_ = std::max(shelfHeight_, h + kPadding);
        // The width is read again, as GrowPage may have doubled it since pageSize was taken.
        const auto size = static_cast<float>(page_->Width());
        const auto em = static_cast<float>(pixels);
        glyph.uvMin = {x / size, y / size};
        glyph.uvMax = {(x + w) / size, (y + h) / size};
        // Offsets and sizes are kept in ems, so one bitmap can be laid out at any font size near
        // its own.
        glyph.left = static_cast<float>(face->glyph->bitmap_left) / em;
        glyph.top = static_cast<float>(face->glyph->bitmap_top) / em;
        glyph.width = static_cast<float>(w) / em;
        glyph.height = static_cast<float>(h) / em;
        glyph.empty = false;
    }
    return bitmaps_.emplace(key, glyph).first->second;
}

}  // namespace engine
