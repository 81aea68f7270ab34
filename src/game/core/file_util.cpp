/*
 * Writes data together with a digest into rotating numbered files and reads back the newest one
 * whose digest matches. File times carry the order: Save finds the newest slot, writes the ones
 * after it and dates them later than the files already there, and Load tries the files from the
 * newest down. Pack and TryLoadFile must agree on the byte layout, and both hash the secret
 * followed by the data.
 */
#include "game/core/file_util.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/host/host.h"
#include "engine/text/digest.h"
#include "game/core/binary_stream.h"
#include "game/prelude.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Coarse file clocks tick in milliseconds; a step of one keeps consecutive writes apart on all of them.
constexpr auto kTimeStep = std::chrono::milliseconds(1);
constexpr auto kFutureFix = std::chrono::minutes(1);

// A file whose time cannot be read gets the earliest time, so it sorts as the oldest instead of
// stopping the search.
fs::file_time_type WriteTime(const fs::path& file) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(file, error);
    return error ? fs::file_time_type::min() : time;
}

}  // namespace

std::string FileUtil::Pack(std::string_view data, std::string_view secret) {
    const std::string digest = Sha1(std::string(secret).append(data));
    BinaryWriter writer;
    // Each part is preceded by its length, so the reader needs no fixed digest size.
    writer.WriteInt32(static_cast<std::int32_t>(digest.size()));
    std::string bytes = writer.Bytes() + digest;
    BinaryWriter length;
    length.WriteInt32(static_cast<std::int32_t>(data.size()));
    return bytes.append(length.Bytes()).append(data);
}

void FileUtil::Save(const fs::path& path, std::string_view data, std::string_view secret, int redundancy,
                    int slots) {
    // The failures are logged on both ways out, so a skipped slot is reported even when the save
    // succeeds.
    std::vector<std::string> errors;
    try {
        Save(*TheHost().files, path, data, secret, redundancy, slots, errors);
    } catch (...) {
        for (const std::string& error : errors) Log::Error("{}", error);
        throw;
    }
    for (const std::string& error : errors) Log::Error("{}", error);
}

void FileUtil::Save(engine::FileWriter& files, const fs::path& path, std::string_view data,
                    std::string_view secret, int redundancy, int slots, std::vector<std::string>& errors) {
    std::vector<fs::path> targets;
    if (redundancy > 0 || slots >= 1) {
        // Without the fix, files dated ahead of the clock would pull the times of the new ones
        // ahead too.
        int slot = GetMostRecentSlot(path, true);
        for (int i = 0; i <= redundancy; ++i) {
            // With 3 slots, a newest slot of 1 and a redundancy of 1, the targets are .2 and .0.
            // With no slot yet the start is -1, which makes .0 the first target.
            slot = slot + 1 >= slots ? 0 : slot + 1;
            targets.push_back(fs::path(path).concat("." + std::to_string(slot)));
        }
    } else {
        targets.push_back(path);
    }

    const std::string bytes = Pack(data, secret);
    fs::file_time_type newest = fs::file_time_type::min();
    // The bare file counts here as well, so a new slot is dated after it too.
    for (const fs::path& file : GetFilesForPath(path, false)) newest = std::max(newest, WriteTime(file));

    bool anyWritten = false;
    for (const fs::path& target : targets) {
        // When the clock stands at or before the newest file's time, one step past that file is
        // used instead. The newest time moves on only after a write that worked.
        const fs::file_time_type time = std::max(fs::file_time_type::clock::now(), newest + kTimeStep);
        if (std::optional<std::string> failure = files.TryWrite(target, bytes, time)) {
            errors.push_back(std::move(*failure));
        } else {
            anyWritten = true;
            newest = time;
        }
    }
    // One written slot is enough for success; the failures of the others stay in the errors.
    if (!anyWritten) throw std::runtime_error("All attempts to write failed");
}

std::string FileUtil::Load(const fs::path& path, std::string_view secret) {
    const std::vector<fs::path> files = GetFilesForPath(path, false);
    for (const fs::path& file : files) {
        if (std::optional<std::string> data = TryLoadFile(file, secret)) return std::move(*data);
        Log::Warning("Skipping {}: it is damaged or was written with another key", file.filename().string());
    }
    if (files.empty()) throw std::runtime_error("File not found: " + path.string());
    throw std::runtime_error("File is corrupt along with all redundant files");
}

std::vector<fs::path> FileUtil::GetFilesForPath(const fs::path& path, bool slotsOnly) {
    const fs::path directory = path.parent_path();
    const std::string name = path.filename().string();
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code error;
    // A directory that cannot be opened sets the error and gives an empty range, so the answer is
    // an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
        const std::string file = entry.path().filename().string();
        const bool bare = !slotsOnly && EqualsIgnoringCase(file, name);
        // The number check keeps out names such as save.tmp when the base name is save.
        const bool slot = file.starts_with(name + ".") && GetSlotForPath(entry.path()) >= 0;
        if ((bare || slot) && entry.is_regular_file(error))
            found.emplace_back(WriteTime(entry.path()), entry.path());
    }
    std::ranges::sort(found, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<fs::path> files;
    for (auto& [time, file] : found) files.push_back(std::move(file));
    return files;
}

int FileUtil::GetMostRecentSlot(const fs::path& path, bool fixTimestamps) {
    const std::vector<fs::path> files = GetFilesForPath(path, false);
    if (files.empty()) return -1;
    const fs::file_time_type newest = WriteTime(files.front());
    const fs::file_time_type now = fs::file_time_type::clock::now();
    if (fixTimestamps && newest > now) {
        // Oldest first: a file moved back stays older than every file not moved yet, so a process
        // killed half-way leaves the order of the files as it was.
        const auto shift = (newest - now) + kFutureFix;
        // With the newest file 10 minutes ahead the shift is 11 minutes, which leaves it 1 minute
        // old and a file 3 minutes behind it 4 minutes old.
        for (auto file = files.rbegin(); file != files.rend(); ++file) {
            std::error_code ignored;
            fs::last_write_time(*file, WriteTime(*file) - shift, ignored);
        }
    }
    // The list keeps the order found before the shift, so its first file is still the newest.
    return GetSlotForPath(files.front());
}

int FileUtil::GetSlotForPath(const fs::path& path) {
    const std::string name = path.filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return -1;
    const std::optional<int> slot = ParseInt(name.substr(dot + 1));
    return slot && *slot >= 0 ? *slot : -1;
}

std::optional<std::string> FileUtil::TryLoadFile(const fs::path& path, std::string_view secret) {
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    try {
        BinaryReader reader(*bytes);
        const std::int32_t digestLength = reader.ReadInt32();
        if (digestLength < 0 || static_cast<std::size_t>(digestLength) > reader.Remaining())
            return std::nullopt;
        // The view skips the 4 length bytes; the check above makes sure that the digest lies
        // within it.
        const std::string_view rest = std::string_view(*bytes).substr(4);
        const std::string_view digest = rest.substr(0, static_cast<std::size_t>(digestLength));
        BinaryReader after(rest.substr(digest.size()));
        const std::int32_t dataLength = after.ReadInt32();
        // The sign is tested before the cast, since a negative length would turn into a huge size.
        if (dataLength < 0 || static_cast<std::size_t>(dataLength) > after.Remaining()) return std::nullopt;
        std::string data(rest.substr(digest.size() + 4, static_cast<std::size_t>(dataLength)));
        if (Sha1(std::string(secret).append(data)) != digest) return std::nullopt;
        return data;
    } catch (const MalformedData&) {
        return std::nullopt;
    }
}

}  // namespace game
