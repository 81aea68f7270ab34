#include "game/platform/file_lru_cache.h"

#include <sstream>
#include <system_error>

#include "engine/host/files.h"
#include "engine/host/host.h"
#include "engine/host/http.h"
#include "engine/text/digest.h"
#include "game/platform/vesk_sdk_listener.h"

namespace game {
namespace {

bool IsWebAddress(std::string_view url) {
    const std::string head = ToLowerAscii(url.substr(0, 8));
    return head.starts_with("http://") || head.starts_with("https://");
}

Routine Answer(std::string url, FileLRUCache::Download download, FileLRUCache::ResultEvent resultEvent) {
    co_await NextFrame{};
    if (resultEvent) resultEvent(url, download);
}

Routine Fetch(std::weak_ptr<FileLRUCache*> owner, std::string url, FileLRUCache::ResultEvent resultEvent) {
    const std::shared_ptr<HttpRequest> request = Http::Get(url);
    while (!request->isDone) co_await NextFrame{};
    FileLRUCache::Download download;
    if (request->error.empty()) {
        download.success = true;
        download.bytes = request->body;
        if (const std::shared_ptr<FileLRUCache*> cache = owner.lock())
            download.file = (*cache)->Keep(url, download.bytes);
    } else {
        Log::Warning("A download for the file cache failed: {}", request->error);
    }
    if (resultEvent) resultEvent(url, download);
}

// A new cache reads its index once more a second after it was made.
Routine ReadAgain(std::weak_ptr<FileLRUCache*> owner) {
    co_await RealSeconds{1};
    if (const std::shared_ptr<FileLRUCache*> cache = owner.lock()) (*cache)->ReadIndex();
}

}  // namespace

FileLRUCache::FileLRUCache(std::filesystem::path root, int capacity)
    : folder_(std::move(root) / "filecache"), capacity_(capacity < 1 ? 1 : capacity) {
    std::error_code error;
    std::filesystem::create_directories(FilesFolder(), error);
    if (error) Log::Warning("The file cache folder could not be made: {}", error.message());
    if (std::filesystem::exists(folder_ / kIndexName, error))
        ReadIndex();
    else {
        WriteIndex();
        VeskSdkListener::Instance()->StartRoutine(ReadAgain(self_));
    }
}

void FileLRUCache::ReadIndex() {
    entries_.clear();
    const std::optional<std::string> text = ReadFile(folder_ / kIndexName);
    if (!text) return;
    std::istringstream lines(*text);
    std::string line;
    std::error_code error;
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        if (tab != 32 || line.size() == tab + 1) continue;
        Entry entry{line.substr(0, tab), line.substr(tab + 1)};
        if (entry.key != Md5Hex(entry.url)) continue;
        if (!std::filesystem::is_regular_file(FilesFolder() / entry.key, error)) continue;
        if (Locate(entry.url) != entries_.end()) continue;
        entries_.push_back(std::move(entry));
    }
    while (Count() > capacity_) {
        std::filesystem::remove(FilesFolder() / entries_.front().key, error);
        entries_.pop_front();
    }
}

void FileLRUCache::WriteIndex() const {
    std::string text;
    for (const Entry& entry : entries_) text += entry.key + '\t' + entry.url + '\n';
    TheHost().files->Write(folder_ / kIndexName, text);
}

std::list<FileLRUCache::Entry>::iterator FileLRUCache::Locate(std::string_view url) {
    for (auto at = entries_.begin(); at != entries_.end(); ++at)
        if (at->url == url) return at;
    return entries_.end();
}

std::optional<std::filesystem::path> FileLRUCache::Find(std::string_view url) {
    const auto at = Locate(url);
    if (at == entries_.end()) return std::nullopt;
    entries_.splice(entries_.end(), entries_, at);
    WriteIndex();
    return FilesFolder() / entries_.back().key;
}

std::filesystem::path FileLRUCache::Keep(std::string_view url, std::string_view bytes) {
    // Addresses with line breaks cannot be written in the index; such a file is served but not kept.
    if (url.find_first_of("\r\n") != std::string_view::npos) return {};
    const std::string key = Md5Hex(url);
    const std::filesystem::path file = FilesFolder() / key;
    if (!TheHost().files->Write(file, bytes)) return {};
    if (const auto at = Locate(url); at != entries_.end()) entries_.erase(at);
    entries_.push_back({key, std::string(url)});
    std::error_code error;
    while (Count() > capacity_) {
        std::filesystem::remove(FilesFolder() / entries_.front().key, error);
        entries_.pop_front();
    }
    WriteIndex();
    return file;
}

void FileLRUCache::AnswerLater(std::string url, Download download, ResultEvent resultEvent) {
    VeskSdkListener::Instance()->StartRoutine(
        Answer(std::move(url), std::move(download), std::move(resultEvent)));
}

void FileLRUCache::DownloadFile(std::string url, ResultEvent resultEvent) {
    if (const std::optional<std::filesystem::path> file = Find(url)) {
        Download download;
        if (std::optional<std::string> bytes = ReadFile(*file)) {
            download = {.success = true, .bytes = std::move(*bytes), .file = *file};
            AnswerLater(std::move(url), std::move(download), std::move(resultEvent));
            return;
        }
    }
    if (!IsWebAddress(url) || !Http::IsReachable()) {
        AnswerLater(std::move(url), Download{}, std::move(resultEvent));
        return;
    }
    VeskSdkListener::Instance()->StartRoutine(Fetch(self_, std::move(url), std::move(resultEvent)));
}

void FileLRUCache::LoadLocalFile(std::filesystem::path filePath, ResultEvent resultEvent) {
    Download download;
    if (std::optional<std::string> bytes = ReadFile(filePath))
        download = {.success = true, .bytes = std::move(*bytes), .file = filePath};
    AnswerLater(filePath.string(), std::move(download), std::move(resultEvent));
}

}  // namespace game
