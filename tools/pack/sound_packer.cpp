// Renders ahead of time the music every launch plays at once, the station's, so that the game
// reads its samples instead of making them while it loads.
//
//     undertube-pack-sounds build/packed
//
// Rebuilt, and so rendered again, whenever the synthesiser or the music changes.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "content/sounds/sound_table.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRenderedAhead[] = {content::sounds::kStationMusic};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: undertube-pack-sounds OUTPUT_FOLDER\n";
        return 2;
    }
    for (const std::string_view name : kRenderedAhead) {
        const content::sounds::SoundClipEntry* clip = content::sounds::FindSoundClip(name);
        if (!clip) {
            std::cerr << "there is no clip named " << name << "\n";
            return 1;
        }
        const fs::path file = fs::path(argv[1]) / (content::sounds::RenderedPath(name) + ".pcm");
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << engine::AudioClip::WritePcm(engine::AudioClip::ToPcm(clip->make().Samples()),
                                           engine::synth::kRate);
        if (!out) {
            std::cerr << file.string() << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
