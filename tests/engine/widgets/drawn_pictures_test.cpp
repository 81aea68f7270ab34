/*
 * Checks packs of pictures drawn ahead from SVG, which spare the game from rasterising them again.
 * DrawAtlasSourcesAhead fills a DrawnPictures, Write turns it into bytes and Read brings it back.
 * RasteriseAtlasSources then takes out the pictures that match its sources and draws the rest
 * itself. A picture that is taken leaves the pack, so size() afterwards tells how many found no
 * use. The last test reads the data and packed folders beside the program, so the build must have
 * filled them first.
 */
#include "engine/widgets/drawn_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/host/files.h"
#include "engine/widgets/atlas.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Only the fill varies, so two squares differ in their SVG text and colour but never in size.
std::string Square(const char* fill) {
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8" viewBox="0 0 12 8">)") +
           R"(<rect x="1" y="1" width="10" height="6" rx="2" fill=")" + fill + R"("/></svg>)";
}

std::vector<AtlasSource> Drawings() {
    return {AtlasSourceOf("red", Square("#C8384F")), AtlasSourceOf("blue", Square("#2F9BF0"))};
}

// Each picture's size and pixels, to compare two sets whole.
std::vector<std::pair<std::pair<int, int>, std::vector<std::uint8_t>>> Pixels(
    const std::vector<Image>& pictures) {
    std::vector<std::pair<std::pair<int, int>, std::vector<std::uint8_t>>> all;
    for (const Image& picture : pictures) all.push_back({{picture.width, picture.height}, picture.pixels});
    return all;
}

std::string PackOf(const std::vector<AtlasSource>& sources, float pixelSize) {
    DrawnPictures drawn;
    DrawAtlasSourcesAhead(sources, pixelSize, drawn);
    return drawn.Write();
}

TEST(DrawnPictures, OnlyPicturesOfTheSameDrawingAtTheSameSizeAreTaken) {
    const std::vector<AtlasSource> before = Drawings();
    std::vector<AtlasSource> now = before;
    now[1].svg = Square("#4CC552");  // Recoloured since the pack was drawn.

    // Rasterising takes pictures out of the pack, so each comparison reads itself a new one.
    DrawnPictures drawn = DrawnPictures::Read(PackOf(before, 1));
    ASSERT_EQ(drawn.size(), 2u);
    // The same call without a pack draws everything afresh and serves as the reference.
    EXPECT_EQ(Pixels(RasteriseAtlasSources(now, 1, &drawn)), Pixels(RasteriseAtlasSources(now, 1)));
    EXPECT_EQ(drawn.size(), 1u) << "the unchanged drawing is taken, the recoloured one drawn afresh";

    DrawnPictures coarser = DrawnPictures::Read(PackOf(before, 1));
    EXPECT_EQ(Pixels(RasteriseAtlasSources(before, 0.5f, &coarser)),
              Pixels(RasteriseAtlasSources(before, 0.5f)));
    EXPECT_EQ(coarser.size(), 2u) << "pictures drawn for another pixel size are left";
}

TEST(DrawnPictures, BytesThatAreNotAWholePackKeepNothing) {
    const std::string whole = PackOf(Drawings(), 1);
    ASSERT_EQ(DrawnPictures::Read(whole).size(), 2u);
    std::string huge = whole;
    // Skips the four letters of the name and the eight bytes of the digest.
    const std::size_t width = huge.find("blue") + 4 + 8;  // The first picture's width, after its digest.
    // Read with the low byte first, these bytes are 2147483647, the largest 32-bit signed number,
    // in a pack that is otherwise whole.
    huge.replace(width, 4, std::string("\xff\xff\xff\x7f", 4));
    // Each cut falls at a different depth, down to a single missing byte, and one byte too many is
    // refused as well. "UTDRAWN2" replaces exactly the first eight bytes, so there only the
    // opening tag is wrong and the length is right.
    for (const std::string& bytes :
         {std::string(), whole.substr(0, 8), whole.substr(0, 30), whole.substr(0, whole.size() / 2),
          whole.substr(0, whole.size() - 1), whole + "x", "UTDRAWN2" + whole.substr(8), huge}) {
        EXPECT_EQ(DrawnPictures::Read(bytes).size(), 0u) << bytes.size() << " bytes";
    }
}

// What the build drew must be what the game would draw now: every drawing of the kit is found, at
// the pixel size of the desktop's window, and a sample of them matches a fresh rasterising.
TEST(DrawnPictures, TheBuildDrewEveryKitDrawingAsTheGameWould) {
    const fs::path program = ProgramDirectory();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(program / "data/Sprites/Kit"))
        files.push_back(entry.path());
    // A directory is listed in no fixed order, so sorting makes the sample below the same on each
    // run.
    std::ranges::sort(files);
    std::vector<AtlasSource> sources, sample;
    for (const fs::path& file : files)
        sources.push_back(AtlasSourceOf(file.stem().string(), *ReadFile(file)));
    // Takes the drawings at 0, 25, 50 and so on, so that only these few are rasterised twice.
    for (std::size_t i = 0; i < sources.size(); i += 25) sample.push_back(sources[i]);
    // This has to be the size the build drew at, since pictures of another pixel size are not
    // taken.
    const float pixelSize = AtlasPixelSizeFor(540, 960);

    const std::optional<std::string> kit = ReadFile(program / "packed/Drawn/Kit.pictures");
    ASSERT_TRUE(kit);
    DrawnPictures drawn = DrawnPictures::Read(*kit);
    EXPECT_EQ(drawn.size(), sources.size());
    // The returned images are not needed: the call is made for what it takes out. Equal counts
    // before and none left after mean that each drawing has its picture and the pack holds no
    // stale ones.
    RasteriseAtlasSources(sources, pixelSize, &drawn);
    EXPECT_EQ(drawn.size(), 0u) << "a kit drawing was not found in what the build drew";

    // The first copy is empty by now, so the pack is read again for the sample.
    DrawnPictures again = DrawnPictures::Read(*kit);
    EXPECT_EQ(Pixels(RasteriseAtlasSources(sample, pixelSize, &again)),
              Pixels(RasteriseAtlasSources(sample, pixelSize)));

    const std::optional<std::string> launch = ReadFile(program / "packed/Drawn/Launch.pictures");
    ASSERT_TRUE(launch);
    // Take needs the name, the same SVG text and the exact size in pixels to agree, and gives
    // nothing otherwise.
    const std::optional<Image> picture = DrawnPictures::Read(*launch).Take(
        "launch", *ReadFile(program / "data/Sprites/Launch/launch.svg"), 720, 1280);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 720);
    EXPECT_EQ(picture->height, 1280);
}

}  // namespace
}  // namespace engine
