/*
 * Keeps one App for the whole process and replaces it on request, with scratch folders that
 * outlive each App. A launch quits and destroys the old App, then builds the next on a host with a
 * fixed clock and a log that aborts on a fault. The folders are made on first use and shared by
 * all launches, so files put there stay for the next App.
 */
#include "fuzz_app.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/host/files.h"
#include "engine/host/host.h"
#include "game/core/app_config.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

struct Directories {
    Directories() {
        std::string pattern = (fs::temp_directory_path() / "undertube-fuzz-XXXXXX").string();
        // mkdtemp fills in the X's inside `pattern` itself, so the root can be taken from it only
        // afterwards.
        if (!mkdtemp(pattern.data())) abort();
        root = pattern;
        data = root / "data";
        resources = root / "resources";
        fs::create_directories(data);
        fs::create_directories(resources);
    }
    ~Directories() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path root, data, resources;
};

Directories& Folders() {
    static Directories folders;
    return folders;
}

std::optional<engine::App>& Current() {
    static std::optional<engine::App> app;
    return app;
}

}  // namespace

const fs::path& DataDirectory() {
    return Folders().data;
}

const fs::path& ResourceDirectory() {
    return Folders().resources;
}

engine::App& Launch(std::shared_ptr<engine::HttpTransport> http) {
    std::optional<engine::App>& app = Current();
    if (app) app->Quit();
    // The old App is destroyed before the new one is built, so the two never exist together.
    app.reset();
    engine::Host host;
    host.utcNow = [] { return engine::DateTime::Of(2026, 3, 2, 10); };
    host.dataDirectory = DataDirectory();
    const fs::path program = engine::ProgramDirectory();
    host.resourceDirectories = {ResourceDirectory(), program / "packed", program / "data"};
    host.http = std::move(http);
    host.log = [](engine::Log::Level level, std::string_view line) {
        if (level != engine::Log::Level::Fault) return;
        std::fprintf(stderr, "Caught: %.*s\n", static_cast<int>(line.size()), line.data());
        abort();
    };
    app.emplace(std::move(host));
    // Ended before the engine's own statics, which were made after the holder of the App.
    static const bool ends = [] { return std::atexit([] { Current().reset(); }) == 0; }();
    (void)ends;
    // Set on every launch; the save target seals its payload with this same text, which it reads
    // after launching.
    game::AppConfig::Instance().saveDigestText = "digestTextForFuzzing";
    game::AppConfig::Instance().tokenSalt = "saltForFuzzing";
    return *app;
}

engine::App& TheApp() {
    return Current() ? *Current() : Launch();
}

void Put(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a caller loads the file. Truncation keeps no tail of a longer earlier input.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
