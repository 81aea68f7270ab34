// What the fuzz targets share: an App with data and resource directories of their own, and a log
// that stops the run at the first caught exception, since a reader must refuse bad data itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/app.h"

namespace engine {
class HttpTransport;
}

namespace fuzz {

// Removed when the process ends: saves and caches go here.
const std::filesystem::path& DataDirectory();
// Searched before the packaged resources, so that a target can put a file of its own in place.
const std::filesystem::path& ResourceDirectory();

// Quits the App that runs, if any, and starts a new one.
engine::App& Launch(std::shared_ptr<engine::HttpTransport> http = nullptr);
// The App that runs, launched on first use.
engine::App& TheApp();

// Writes bytes to a file, making its folders.
void Put(const std::filesystem::path& file, std::string_view bytes);

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
