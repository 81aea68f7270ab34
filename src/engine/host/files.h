// Whole-file reading, and writing that leaves either the old file or the new one, never a mixture.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing if the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// The folder that holds the running program.
std::filesystem::path ProgramDirectory();

class FileWriter {
public:
    enum class Operation { Open, Write, SetTime, Flush, Close, Rename };

    virtual ~FileWriter() = default;

    // Writes a temporary file beside `path`, flushes it and renames it into place, making the folder
    // if need be. On failure it logs the cause and returns false, and `path` is as it was.
    bool Write(const std::filesystem::path& path, std::string_view bytes,
               std::optional<std::filesystem::file_time_type> modified = std::nullopt);
    // The same, but gives the failure's account instead of logging it, for a thread that must not log.
    std::optional<std::string> TryWrite(
        const std::filesystem::path& path, std::string_view bytes,
        std::optional<std::filesystem::file_time_type> modified = std::nullopt);

protected:
    // Asked before each operation, so that a test can make any one of them fail. It may be asked on
    // the writer's thread (engine/host/write_behind.h).
    virtual bool Allow(Operation) { return true; }
};

}  // namespace engine
