// A clip as one AVI file of JPEG frames, the simplest form that common players open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

class MjpegAviWriter {
public:
    MjpegAviWriter(int width, int height, int framesPerSecond);

    // One JPEG image of the writer's size.
    void AddFrame(std::string jpeg);
    std::size_t FrameCount() const { return frames_.size(); }
    // Throws std::runtime_error when the file cannot be written.
    void Write(const std::filesystem::path& path) const;

private:
    int width_, height_, framesPerSecond_;
    std::vector<std::string> frames_;
};

}  // namespace desktop
