/*
 * Caches pictures by web address, in memory and in numbered files that a later start reads back.
 * Load fills the dictionary from the directory once. ImageDownloader fetches a picture over HTTP
 * and gives it to Add, which makes it available at once and leaves encoding and writing to the
 * background writer. A file name says nothing about its content, so each file carries its address
 * in front of the PNG; EncodeFile and DecodeFile must agree on that layout.
 */
#include "game/online/image_manager.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "engine/host/files.h"
#include "engine/host/host.h"
#include "engine/host/http.h"
#include "engine/host/write_behind.h"
#include "engine/scene/app.h"

namespace game {
namespace {

constexpr const char* kFilePrefix = "texture2D.";
constexpr int kRejectedSide = 8;  // What a failed decoding used to give; such a picture is no avatar.

std::filesystem::path FileOf(int number) {
    return ImageManager::Directory() / fmt::format("{}{}", kFilePrefix, number);
}

}  // namespace

std::filesystem::path ImageManager::Directory() {
    return TheHost().dataDirectory / "Images";
}

// The layout is the address length, the address, the PNG size in four bytes with the lowest first,
// and the PNG. The length is cut into groups of 7 bits, lowest first, with the high bit set on
// each but the last: 300 becomes AC 02 in hex.
std::string ImageManager::EncodeFile(std::string_view url, std::string_view png) {
    std::string bytes;
    for (std::size_t length = url.size();; length >>= 7) {
        const auto group = static_cast<std::uint8_t>(length & 0x7F);
        if (length < 0x80) {
            bytes += static_cast<char>(group);
            break;
        }
        bytes += static_cast<char>(group | 0x80);
    }
    bytes += url;
    const auto size = static_cast<std::uint32_t>(png.size());
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((size >> shift) & 0xFF);
    bytes += png;
    return bytes;
}

// Reads the layout of EncodeFile and gives nothing if a part is cut short or the sizes do not add
// up.
std::optional<ImageManager::CacheFile> ImageManager::DecodeFile(std::string_view bytes) {
    std::uint64_t length = 0;
    std::size_t at = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts 0 to 28 allow five length bytes, so a damaged prefix cannot run on. Five groups
        // make 35 bits, which is why length is held in 64.
        if (at >= bytes.size() || shift > 28) return std::nullopt;
        const auto byte = static_cast<std::uint8_t>(bytes[at++]);
        length |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) break;
    }
    // Compared with what is left instead of adding length to at, so a huge length cannot overflow
    // the sum.
    if (length > bytes.size() - at) return std::nullopt;
    CacheFile file{.url = std::string(bytes.substr(at, length))};
    at += length;
    if (bytes.size() - at < 4) return std::nullopt;
    std::uint32_t size = 0;
    // Each char passes through uint8_t first, since a signed char such as FF would otherwise
    // spread ones over the higher bytes.
    for (int i = 0; i < 4; ++i)
        size |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
    at += 4;
    // The PNG must fill the rest of the file exactly: missing or extra bytes are refused, and so
    // is a size above 2147483647.
    if (static_cast<std::int32_t>(size) < 0 || size != bytes.size() - at) return std::nullopt;
    file.png = std::string(bytes.substr(at));
    return file;
}

void ImageManager::Load() {
    if (loaded_) return;
    // Set before reading, so a missing directory is not looked for again on a later call.
    loaded_ = true;
    std::error_code error;
    const std::filesystem::path directory = Directory();
    if (!std::filesystem::is_directory(directory, error)) return;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::optional<std::string> bytes = ReadFile(entry.path());
        const std::optional<CacheFile> file = bytes ? DecodeFile(*bytes) : std::nullopt;
        std::optional<Image> picture = file ? DecodeImage(file->png) : std::nullopt;
        // A failure to read, unpack or decode leaves picture empty and ends here. If two files
        // hold the same address, the one listed first is kept. Skipped files stay on the disk, and
        // Add steps past their numbers.
        if (!picture || file->url.empty() || loaderDict.contains(file->url)) {
            Log::Warning("The picture cache file {} was skipped", entry.path().filename().string());
            continue;
        }
        loaderDict.emplace(file->url, std::make_shared<Texture>(std::move(*picture)));
    }
}

bool ImageManager::ContainsKey(std::string_view url) const {
    return !url.empty() && loaderDict.contains(url);
}

std::shared_ptr<Texture> ImageManager::GetTexture(std::string_view url) const {
    if (url.empty()) return nullptr;
    const auto found = loaderDict.find(url);
    return found == loaderDict.end() ? nullptr : found->second;
}

// The first picture stored for an address stays; a later one for the same address is ignored and
// writes no file.
void ImageManager::Add(const std::string& url, std::shared_ptr<Texture> image) {
    if (url.empty() || !image || loaderDict.contains(url)) return;
    loaderDict.emplace(url, image);
    // Numbers go on from the count of pictures, past any file that already holds one and past those
    // handed to the writer, which may not be on the disk yet.
    int number = std::max(static_cast<int>(loaderDict.size()), nextNumber_);
    // With 3 pictures after the insert and nextNumber_ at 0, the search starts at 3; if
    // texture2D.3 exists, the new file is texture2D.4 and nextNumber_ becomes 5.
    std::error_code error;
    while (std::filesystem::exists(FileOf(number), error)) ++number;
    nextNumber_ = number + 1;
    // Encoded and written on the writer's thread. The file appears whole under its name or not at
    // all, and a file cut short by a kill is refused by the next Load.
    auto write = [files = TheHost().files, file = FileOf(number), url, pixels = image->Pixels()] {
        return WriteBehind::Outcome{.failure = files->TryWrite(file, EncodeFile(url, EncodePng(pixels)))};
    };
    // A failed write is only logged; the picture stays usable in memory for this session.
    App::Current().writes.Hand(FileOf(number).string(), std::move(write),
                               [](const WriteBehind::Outcome& outcome) {
                                   if (outcome.failure) Log::Error("{}", *outcome.failure);
                               });
}

bool IsPictureAddress(std::string_view url) {
    const std::string head = ToLowerAscii(url.substr(0, 8));
    return head.starts_with("http://") || head.starts_with("https://");
}

// The routine holds its own shared_ptr, which keeps the downloader alive between frames. An empty
// address ends without a callback; each other way out calls finish once.
Routine ImageDownloader::Download(std::shared_ptr<ImageDownloader> downloader) {
    if (downloader->url.empty()) co_return;
    auto finish = [&downloader](bool success) {
        if (downloader->onDownloadComplete) downloader->onDownloadComplete(success, *downloader);
    };
    if (!IsPictureAddress(downloader->url)) {
        Log::Warning("A picture address that is no web address was not fetched");
        finish(false);
        co_return;
    }
    const float started = Time::RealNow();
    const std::shared_ptr<HttpRequest> request = Http::Get(downloader->url);
    while (true) {
        // Looked at before the timeout, so a reply that is ready in the frame the time runs out
        // still counts.
        if (request->isDone) {
            std::optional<Image> picture = request->error.empty() ? DecodeImage(request->body) : std::nullopt;
            const bool good =
                picture && !(picture->width == kRejectedSide && picture->height == kRejectedSide);
            if (good) {
                // The image is set and cached before finish, so the callback finds it in both
                // places.
                downloader->image = std::make_shared<Texture>(std::move(*picture));
                ImageManager::Instance().Add(downloader->url, downloader->image);
            }
            finish(good);
            co_return;
        }
        // A timeout of 0 or less waits without limit.
        if (downloader->_timeout > 0 && Time::RealNow() - started >= downloader->_timeout) {
            finish(false);
            co_return;
        }
        co_await NextFrame{};
    }
}

}  // namespace game
