// Avatar pictures by address: kept in memory for the process and in files of the data directory, so
// that every picture ever fetched is there at once on the next start.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "game/prelude.h"

namespace game {

class ImageManager {
public:
    static ImageManager& Instance() { return Shared<ImageManager>(); }
    static std::filesystem::path Directory();

    // Reads every cache file, once a process; one that is cut short, too long or no picture is skipped.
    void Load();
    bool ContainsKey(std::string_view url) const;
    std::shared_ptr<Texture> GetTexture(std::string_view url) const;
    // Keeps a new address's picture and hands it to the writer, for a file whose number no other file
    // has; it is on the disk a moment later.
    void Add(const std::string& url, std::shared_ptr<Texture> image);

    // The file of one picture, and what a file holds; nothing for a file that does not add up.
    static std::string EncodeFile(std::string_view url, std::string_view png);
    struct CacheFile {
        std::string url;
        std::string png;
    };
    static std::optional<CacheFile> DecodeFile(std::string_view bytes);

    std::map<std::string, std::shared_ptr<Texture>, std::less<>> loaderDict;

private:
    bool loaded_ = false;
    int nextNumber_ = 0;  // Past every file handed to the writer by this process.
};

// Only http and https addresses are fetched: the addresses come from other players' records.
bool IsPictureAddress(std::string_view url);

class ImageDownloader {
public:
    using Complete = std::function<void(bool success, const ImageDownloader& downloader)>;

    ImageDownloader(std::string url, Complete onComplete, float timeout, int cookie = -1)
        : _timeout(timeout), onDownloadComplete(std::move(onComplete)), cookie(cookie), url(std::move(url)) {}

    // Start it on a host component. Gives up after the time-out, in real seconds, when that is above 0.
    static Routine Download(std::shared_ptr<ImageDownloader> downloader);

    float _timeout = 0;
    Complete onDownloadComplete;
    int cookie = -1;
    std::shared_ptr<Texture> image;
    std::string url;
};

}  // namespace game
