// The avatar pictures: the input is read as a cache file of the data directory, loaded as the game
// loads its cache at start, and as the bytes a download brought.
#include "engine/host/image.h"
#include "fuzz_app.h"
#include "game/online/image_manager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::TheApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::ImageManager;
    const std::string_view bytes = fuzz::Bytes(data, size);
    if (const std::optional<ImageManager::CacheFile> file = ImageManager::DecodeFile(bytes)) {
        const std::optional<ImageManager::CacheFile> again =
            ImageManager::DecodeFile(ImageManager::EncodeFile(file->url, file->png));
        if (!again || again->url != file->url || again->png != file->png) {
            std::fprintf(stderr, "A cache file read back as another\n");
            std::abort();
        }
        engine::DecodeImage(file->png);
    }
    engine::DecodeImage(bytes);

    // The whole cache as the game reads it, from a directory holding this one file.
    fuzz::Put(ImageManager::Directory() / "texture2D.1", bytes);
    ImageManager cache;
    cache.Load();
    return 0;
}
