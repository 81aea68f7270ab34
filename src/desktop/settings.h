// The installation's settings: data/settings.json beside the program, with any of its values
// replaced by a file named on the command line.
#pragma once

#include <filesystem>
#include <optional>

#include "game/core/app_config.h"

namespace desktop {

// Throws FatalError naming the file, the line and the cause when a file is missing or malformed, or
// names a setting that does not exist.
game::AppConfig ReadSettings(const std::filesystem::path& packaged,
                             const std::optional<std::filesystem::path>& overrides = std::nullopt);

}  // namespace desktop
