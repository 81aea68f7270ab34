/*
 * Keeps downloaded files on disk, each named by the MD5 of its address, and an index listed from
 * the least to the most recently used. DownloadFile answers from the cache when it can; otherwise
 * Fetch downloads the file and hands it to Keep, which stores it and drops the oldest past the
 * capacity. Index and files are written by jobs handed to the app's writer under their path, and
 * unwritten_ holds the bytes of a file until its job is done. Routines and callbacks that return
 * to the cache hold self_ weakly, so they may outlive it.
 */
#include "game/platform/file_lru_cache.h"

#include <sstream>
#include <system_error>

#include "engine/host/files.h"
#include "engine/host/host.h"
#include "engine/host/http.h"
#include "engine/host/write_behind.h"
#include "engine/scene/app.h"
#include "engine/text/digest.h"
#include "game/platform/vesk_sdk_listener.h"

namespace game {
namespace {

bool IsWebAddress(std::string_view url) {
    const std::string head = ToLowerAscii(url.substr(0, 8));
    return head.starts_with("http://") || head.starts_with("https://");
}

// The arguments are taken by value because they must live in the routine's frame across the wait;
// references could dangle by the next frame.
Routine Answer(std::string url, FileLRUCache::Download download, FileLRUCache::ResultEvent resultEvent) {
    // Puts the callback after the caller has returned, so a cached answer never arrives in the
    // middle of the request.
    co_await NextFrame{};
    if (resultEvent) resultEvent(url, download);
}

// If the cache is gone when the download ends, the bytes are still delivered, with an empty file
// path.
Routine Fetch(std::weak_ptr<FileLRUCache*> owner, std::string url, FileLRUCache::ResultEvent resultEvent) {
    const std::shared_ptr<HttpRequest> request = Http::Get(url);
    while (!request->isDone) co_await NextFrame{};
    FileLRUCache::Download download;
    if (request->error.empty()) {
        download.success = true;
        download.bytes = request->body;
        // Locking keeps alive only the cell with the cache's address, not the cache itself, so the
        // pointer must be used at once, with no wait in between.
        if (const std::shared_ptr<FileLRUCache*> cache = owner.lock())
            download.file = (*cache)->Keep(url, download.bytes);
    } else {
        Log::Warning("A download for the file cache failed: {}", request->error);
    }
    if (resultEvent) resultEvent(url, download);
}

void LogFailure(const engine::WriteBehind::Outcome& outcome) {
    if (outcome.failure) Log::Error("{}", *outcome.failure);
}

// A new cache reads its index once more a second after it was made.
Routine ReadAgain(std::weak_ptr<FileLRUCache*> owner) {
    co_await RealSeconds{1};
    if (const std::shared_ptr<FileLRUCache*> cache = owner.lock()) (*cache)->ReadIndex();
}

}  // namespace

// A capacity below 1 becomes 1: with 0, Keep would drop each file as soon as it had added it.
FileLRUCache::FileLRUCache(std::filesystem::path root, int capacity)
    : folder_(std::move(root) / "filecache"), capacity_(capacity < 1 ? 1 : capacity) {
    std::error_code error;
    if (!std::filesystem::is_directory(FilesFolder(), error)) {
        auto make = [files = FilesFolder()] {
            std::error_code failed;
            std::filesystem::create_directories(files, failed);
            if (!failed) return engine::WriteBehind::Outcome{};
            return engine::WriteBehind::Outcome{.failure = "The file cache folder could not be made: " +
                                                           failed.message()};
        };
        App::Current().writes.Hand(FilesFolder().string(), std::move(make), [](const auto& outcome) {
            if (outcome.failure) Log::Warning("{}", *outcome.failure);
        });
    }
    if (std::filesystem::exists(folder_ / kIndexName, error)) {
        ReadIndex();
    } else {
        WriteIndex();
        VeskSdkListener::Instance()->StartRoutine(ReadAgain(self_));
    }
}

// Rebuilds the list from nothing; when the index cannot be read, the cache stays empty.
void FileLRUCache::ReadIndex() {
    entries_.clear();
    const std::optional<std::string> text = ReadFile(folder_ / kIndexName);
    if (!text) return;
    std::istringstream lines(*text);
    std::string line;
    std::error_code error;
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        // A line is 32 characters of key, a tab and the address. A line without a tab fails too,
        // since npos is not 32, and so does one that ends at the tab.
        if (tab != 32 || line.size() == tab + 1) continue;
        Entry entry{line.substr(0, tab), line.substr(tab + 1)};
        // The key must be the digest of the address, so a damaged line can neither serve another
        // address's file nor lead out of the folder.
        if (entry.key != Md5Hex(entry.url)) continue;
        if (!std::filesystem::is_regular_file(FilesFolder() / entry.key, error)) continue;
        // For an address listed twice, the first line wins.
        if (Locate(entry.url) != entries_.end()) continue;
        entries_.push_back(std::move(entry));
    }
    // The index may come from a run with a larger capacity: five good lines with a capacity of 3
    // lose the first two, the longest unused.
    DropPastCapacity();
}

void FileLRUCache::WriteIndex() const {
    std::string text;
    for (const Entry& entry : entries_) text += entry.key + '\t' + entry.url + '\n';
    // The job owns the finished text and touches nothing of the cache, which may have changed or
    // gone by the time it runs.
    auto write = [files = TheHost().files, path = folder_ / kIndexName, text = std::move(text)] {
        return engine::WriteBehind::Outcome{.failure = files->TryWrite(path, text)};
    };
    App::Current().writes.Hand((folder_ / kIndexName).string(), std::move(write), LogFailure);
}

void FileLRUCache::DropPastCapacity() {
    while (Count() > capacity_) {
        // Handed as a job for the file itself, so that it replaces a write of it still waiting.
        const std::filesystem::path file = FilesFolder() / entries_.front().key;
        auto remove = [file] {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
            return engine::WriteBehind::Outcome{};
        };
        App::Current().writes.Hand(file.string(), std::move(remove));
        // Must come before pop_front, which destroys the key. With the bytes gone from the map,
        // the callback of a write already under way finds nothing and leaves the cache alone.
        unwritten_.erase(entries_.front().key);
        entries_.pop_front();
    }
}

std::list<FileLRUCache::Entry>::iterator FileLRUCache::Locate(std::string_view url) {
    for (auto at = entries_.begin(); at != entries_.end(); ++at)
        if (at->url == url) return at;
    return entries_.end();
}

std::optional<std::filesystem::path> FileLRUCache::Find(std::string_view url) {
    const auto at = Locate(url);
    if (at == entries_.end()) return std::nullopt;
    // Moves the entry to the back without copying it, which is why back() below is the entry just
    // found. With A, B, C, finding A gives B, C, A, and B is now the next to go.
    entries_.splice(entries_.end(), entries_, at);
    // Even a hit rewrites the index, so that the order of use survives a restart.
    WriteIndex();
    return FilesFolder() / entries_.back().key;
}

std::filesystem::path FileLRUCache::Keep(std::string_view url, std::string_view bytes) {
    // Addresses with line breaks cannot be written in the index; such a file is served but not kept.
    if (url.find_first_of("\r\n") != std::string_view::npos) return {};
    const std::string key = Md5Hex(url);
    const std::filesystem::path file = FilesFolder() / key;
    // The file is handed to the writer before the index that names it, so the index never reaches
    // the disk ahead of its file; a kill between the two leaves a file that no index names. Until
    // it is there, the cache answers from the bytes in memory.
    const auto held = std::make_shared<const std::string>(bytes);
    unwritten_[key] = held;
    auto write = [files = TheHost().files, file, held] {
        return engine::WriteBehind::Outcome{.failure = files->TryWrite(file, *held)};
    };
    // Holds the address and key by value and the cache weakly, as it may run after the cache is
    // gone. It compares held by pointer, not by content, so equal bytes from a later Keep still
    // count as a newer write.
    auto done = [owner = std::weak_ptr(self_), url = std::string(url), key,
                 held](const engine::WriteBehind::Outcome& outcome) {
        LogFailure(outcome);
        const std::shared_ptr<FileLRUCache*> cache = owner.lock();
        if (!cache) return;
        const auto waiting = (*cache)->unwritten_.find(key);
        // A newer write of the same file may be under way; its bytes stay until it is done.
        if (waiting == (*cache)->unwritten_.end() || waiting->second != held) return;
        (*cache)->unwritten_.erase(waiting);
        // The file did not reach the disk, so its entry goes as well and the next request
        // downloads it again.
        if (outcome.failure) (*cache)->Forget(url);
    };
    App::Current().writes.Hand(file.string(), std::move(write), std::move(done));
    // The old entry goes before the new one is added, so a repeated address takes no second place.
    // With A, B, C and a capacity of 3, keeping B gives A, C, B and drops nothing; with B listed
    // twice, A would be lost.
    if (const auto at = Locate(url); at != entries_.end()) entries_.erase(at);
    entries_.push_back({key, std::string(url)});
    DropPastCapacity();
    // Comes after the drop, so the index written names only entries that stay.
    WriteIndex();
    return file;
}

void FileLRUCache::Forget(std::string_view url) {
    const auto at = Locate(url);
    if (at == entries_.end()) return;
    // Uses the entry's key, so it has to precede the erase that invalidates the iterator. The file
    // on disk is left as it is.
    unwritten_.erase(at->key);
    entries_.erase(at);
    WriteIndex();
}

void FileLRUCache::AnswerLater(std::string url, Download download, ResultEvent resultEvent) {
    VeskSdkListener::Instance()->StartRoutine(
        Answer(std::move(url), std::move(download), std::move(resultEvent)));
}

void FileLRUCache::DownloadFile(std::string url, ResultEvent resultEvent) {
    if (const std::optional<std::filesystem::path> file = Find(url)) {
        Download download;
        // The file name is the key, and so finds the bytes of a file whose write is not done yet.
        const auto waiting = unwritten_.find(file->filename().string());
        std::optional<std::string> bytes = waiting != unwritten_.end() ? *waiting->second : ReadFile(*file);
        // An indexed file that cannot be read falls through to a new download, whose Keep replaces
        // the entry. url has not been moved from on that path.
        if (bytes) {
            download = {.success = true, .bytes = std::move(*bytes), .file = *file};
            AnswerLater(std::move(url), std::move(download), std::move(resultEvent));
            return;
        }
    }
    // An address of another kind, or no network, is answered with an empty Download, on a later
    // frame like a hit.
    if (!IsWebAddress(url) || !Http::IsReachable()) {
        AnswerLater(std::move(url), Download{}, std::move(resultEvent));
        return;
    }
    // Requests for one address are not joined: two in a row each fetch it and each call Keep, so
    // writes of the same file can overlap.
    VeskSdkListener::Instance()->StartRoutine(Fetch(self_, std::move(url), std::move(resultEvent)));
}

// Reads past the index and leaves the order of use alone; the callback gets the path's text in
// place of an address.
void FileLRUCache::LoadLocalFile(std::filesystem::path filePath, ResultEvent resultEvent) {
    Download download;
    if (std::optional<std::string> bytes = ReadFile(filePath))
        download = {.success = true, .bytes = std::move(*bytes), .file = filePath};
    AnswerLater(filePath.string(), std::move(download), std::move(resultEvent));
}

}  // namespace game
