// Rotating slot files, each a digest over a secret text and the data, so that a load can take the
// newest file that verifies and fall back to older slots. The files of one base path are the bare
// name (read, never written) and the name with ".0", ".1" and so on.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/files.h"

namespace game {

class FileUtil {
public:
    // Writes the data into the `redundancy` + 1 slots after the newest one, each through a temporary
    // file that is flushed and renamed into place, and each dated strictly after every other file of
    // the path so that the newest file is never in doubt. A slot that fails is skipped; throws
    // std::runtime_error when none was written.
    static void Save(const std::filesystem::path& path, std::string_view data, std::string_view secret,
                     int redundancy, int slots);
    // The same through `files`, for the writer's thread: a slot's failure goes into `errors` instead
    // of the log.
    static void Save(engine::FileWriter& files, const std::filesystem::path& path, std::string_view data,
                     std::string_view secret, int redundancy, int slots, std::vector<std::string>& errors);

    // The data of the newest file that verifies. Throws std::runtime_error when there is none.
    static std::string Load(const std::filesystem::path& path, std::string_view secret);

    // The bare file (unless `slotsOnly`) and the slot files, newest first.
    static std::vector<std::filesystem::path> GetFilesForPath(const std::filesystem::path& path,
                                                              bool slotsOnly);
    // The slot of the newest file; -1 for none or for the bare file. With `fixTimestamps`, files dated
    // in the future are all moved back, in order, so that the newest is a minute old.
    static int GetMostRecentSlot(const std::filesystem::path& path, bool fixTimestamps);
    // The number after the last "." of the name, or -1.
    static int GetSlotForPath(const std::filesystem::path& path);
    // The data of one file, or nothing when it cannot be read, is cut short or does not verify.
    static std::optional<std::string> TryLoadFile(const std::filesystem::path& path, std::string_view secret);

    // The file layout: digest length, the SHA-1 digest of secret and data, data length, the data.
    static std::string Pack(std::string_view data, std::string_view secret);
};

}  // namespace game
