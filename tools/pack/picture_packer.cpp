// Draws ahead of time the pictures every launch needs, so that the game reads their pixels instead
// of rasterising them again: the style kit's sprites at the pixel size of every window up to 720 by
// 1280 pixels (the desktop's own among them), and the launch picture.
//
//     undertube-pack-pictures data/Sprites build/packed/Drawn
//
// The game checks each picture against the drawing it has, and draws afresh any it does not find.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/host/files.h"
#include "engine/widgets/atlas.h"
#include "engine/widgets/drawn_pictures.h"

namespace {

namespace fs = std::filesystem;
using engine::DrawnPictures;

// As the game's loading screen asks for it: a pixel a unit of the portrait view.
constexpr int kLaunchWidth = 720, kLaunchHeight = 1280;

struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Read(const fs::path& file) {
    std::optional<std::string> bytes = engine::ReadFile(file);
    if (!bytes) throw PackError(file.string() + ": cannot be read");
    return std::move(*bytes);
}

void Write(const fs::path& file, const DrawnPictures& pictures) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << pictures.Write();
    if (!out) throw PackError(file.string() + ": cannot be written");
}

DrawnPictures DrawKit(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    std::vector<engine::AtlasSource> sources;
    for (const fs::path& file : files)
        sources.push_back(engine::AtlasSourceOf(file.stem().string(), Read(file)));
    DrawnPictures drawn;
    engine::DrawAtlasSourcesAhead(sources, engine::AtlasPixelSizeFor(kLaunchWidth, kLaunchHeight), drawn);
    if (drawn.size() != sources.size()) throw PackError(folder.string() + ": a drawing does not rasterise");
    return drawn;
}

DrawnPictures DrawLaunch(const fs::path& file) {
    const std::string svg = Read(file);
    std::optional<engine::Image> picture = engine::RasteriseSvg(svg, kLaunchWidth, kLaunchHeight);
    if (!picture) throw PackError(file.string() + ": the drawing does not rasterise");
    DrawnPictures drawn;
    drawn.Add(file.stem().string(), svg, kLaunchWidth, kLaunchHeight, std::move(*picture));
    return drawn;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: undertube-pack-pictures SPRITE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const fs::path sprites = argv[1], output = argv[2];
    try {
        Write(output / "Kit.pictures", DrawKit(sprites / "Kit"));
        Write(output / "Launch.pictures", DrawLaunch(sprites / "Launch" / "launch.svg"));
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
