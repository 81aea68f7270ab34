/*
 * Reads whole files and replaces files in one step. TryWrite fills a temporary file beside the
 * target, flushes it and renames it over the target, so a reader finds the old content or the new,
 * not a part. Once a step fails, those after it are skipped, except that an open file is still
 * closed. TryWrite returns the failure as text, and Write logs it.
 */
#include "engine/host/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int file, std::string_view bytes) {
    // One call may take only some of the bytes, or none if a signal interrupts it; the loop goes
    // on with what is left.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SetTime(const fs::path& path, fs::file_time_type time) {
    std::error_code error;
    fs::last_write_time(path, time, error);
    return !error;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened for reading too, hence the second test.
    if (!file || !fs::is_regular_file(path, error)) return std::nullopt;
    // Read whole at the size the file has now, rather than grown a piece at a time: the launch
    // reads pictures of megabytes. Whatever was added since is read after it.
    const std::uintmax_t size = fs::file_size(path, error);
    // If the size cannot be had, this starts empty and the read of the rest below fetches
    // everything.
    std::string bytes(error ? 0 : static_cast<std::size_t>(size), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (file.bad()) return std::nullopt;
    // A short read has set the stream's fail bit, so this runs only when the full size was read
    // and more may follow.
    if (file) {
        std::ostringstream rest;
        rest << file.rdbuf();
        bytes += std::move(rest).str();
    }
    return file.bad() ? std::nullopt : std::optional(std::move(bytes));
}

fs::path ProgramDirectory() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

bool FileWriter::Write(const fs::path& path, std::string_view bytes,
                       std::optional<fs::file_time_type> modified) {
    const std::optional<std::string> failure = TryWrite(path, bytes, modified);
    if (failure) Log::Error("{}", *failure);
    return !failure;
}

std::optional<std::string> FileWriter::TryWrite(const fs::path& path, std::string_view bytes,
                                                std::optional<fs::file_time_type> modified) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // The leading dot keeps it out of any listing by name prefix.
    const fs::path temporary = path.parent_path() / ("." + path.filename().string() + ".tmp");

    const int file = Allow(Operation::Open)
                         ? ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)
                         : -1;
    bool ok = file >= 0 && Allow(Operation::Write) && WriteAll(file, bytes);
    // Set after the bytes are written, since writing changes the modification time.
    ok = ok && (!modified || (Allow(Operation::SetTime) && SetTime(temporary, *modified)));
    // Flushed before the rename, or a crash could leave the final name on data that never reached
    // the disk.
    ok = ok && Allow(Operation::Flush) && ::fsync(file) == 0;
    // Close comes first in the expression so that the descriptor is released even after a failure.
    if (file >= 0) ok = ::close(file) == 0 && ok && Allow(Operation::Close);
    // Both names are in one directory, so the rename stays within it and replaces the old file at
    // once.
    ok = ok && Allow(Operation::Rename) && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (ok) return std::nullopt;

    // Saved before the removal, which may change errno.
    const int cause = errno;
    fs::remove(temporary, ignored);
    return "Could not write " + path.string() + ": " + std::system_category().message(cause);
}

}  // namespace engine
