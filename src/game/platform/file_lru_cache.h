// The SDK wrapper's download cache: files fetched once and kept under the data directory, named by the
// digest of their address, at most `capacity` of them; a new one past the capacity drops the least
// recently used, file and all. The files and the index reach the disk on the writer's thread
// (engine/host/write_behind.h), a moment after the call that changes them.
#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

class FileLRUCache {
public:
    struct Download {
        bool success = false;
        std::string bytes;
        std::filesystem::path file;  // Where the bytes are kept; empty when nothing was kept.
    };
    // (the address asked for, the finished download)
    using ResultEvent = std::function<void(const std::string&, const Download&)>;

    static constexpr const char* kIndexName = "filedirmeta";

    // `root` is the data directory; the cache lives in its "filecache" folder.
    FileLRUCache(std::filesystem::path root, int capacity);
    FileLRUCache(const FileLRUCache&) = delete;
    FileLRUCache& operator=(const FileLRUCache&) = delete;

    // Answers from the cache when the address is held, else fetches it over the web (http or https
    // only) and keeps it. The answer comes in a later frame, never inside the call.
    void DownloadFile(std::string url, ResultEvent resultEvent);
    // Reads a file of this machine and answers in a later frame.
    void LoadLocalFile(std::filesystem::path filePath, ResultEvent resultEvent);

    // The kept file of an address, marked as just used; nothing when it is not held.
    std::optional<std::filesystem::path> Find(std::string_view url);
    // Keeps bytes for an address, dropping the least recently used entries past the capacity. Gives
    // the file the bytes go to; should the write fail, the address is forgotten again.
    std::filesystem::path Keep(std::string_view url, std::string_view bytes);

    // Hands a finished answer to the callback in the next frame.
    static void AnswerLater(std::string url, Download download, ResultEvent resultEvent);

    int Count() const { return static_cast<int>(entries_.size()); }
    int capacity() const { return capacity_; }
    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path FilesFolder() const { return folder_ / "files"; }
    // Reads the index again, keeping only entries whose file is still there.
    void ReadIndex();

private:
    struct Entry {
        std::string key;
        std::string url;
    };
    void WriteIndex() const;
    void DropPastCapacity();
    void Forget(std::string_view url);
    std::list<Entry>::iterator Locate(std::string_view url);

    std::filesystem::path folder_;
    int capacity_;
    std::list<Entry> entries_;  // Least recently used first.
    // The bytes of files handed to the writer and not on the disk yet, by key.
    std::map<std::string, std::shared_ptr<const std::string>> unwritten_;
    // What a download still under way holds, so that it finds out when the cache has gone.
    std::shared_ptr<FileLRUCache*> self_ = std::make_shared<FileLRUCache*>(this);
};

}  // namespace game
