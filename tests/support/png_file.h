// Writes a picture as an uncompressed PNG, so that tests can leave what they drew for a person to see.
#pragma once

#include <filesystem>
#include <string>

#include "engine/host/image.h"

std::string PngBytes(const engine::Image& image);
void WritePng(const engine::Image& image, const std::filesystem::path& file);
