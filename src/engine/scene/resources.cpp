/*
 * Looks up templates, assets and text files by lower-cased path. A registered asset is normally
 * made by its first load and then kept. While a pool exists in aside_, makers can instead run on
 * its threads and fill objects already handed out, until Finish or the destructor of MakingAhead
 * takes the pool away. Text files are found through an index built on the first request.
 */
#include "engine/scene/resources.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/jobs_aside.h"
#include "engine/scene/app.h"
#include "engine/text/text.h"

namespace engine {

Resources::Resources() = default;
Resources::~Resources() = default;

Resources& Resources::Instance() {
    return Shared<Resources>();
}

void Resources::AddTemplate(std::string_view path, Template build) {
    templates_[ToLowerAscii(path)] = std::move(build);
}

const Template* Resources::FindTemplate(std::string_view path) const {
    const auto found = templates_.find(ToLowerAscii(path));
    return found == templates_.end() ? nullptr : &found->second;
}

Ref<Node> Resources::Instantiate(std::string_view path, Ref<Node> parent) const {
    const Template* build = FindTemplate(path);
    if (!build) return {};
    Node& host = parent ? *parent : Scene::Current().Top();
    // Without a slash rfind gives npos, which wraps to 0 when 1 is added, so "coin" stays whole
    // and "ui/coin" gives "coin".
    return host.InstantiateChild(*build, std::string(path.substr(path.rfind('/') + 1)));
}

std::optional<std::string> Resources::Text(std::string_view path) {
    // This call fills textFiles_ if need be, so it has to precede the comparison with its end.
    const auto found = TextFiles().find(ToLowerAscii(path));
    if (found == textFiles_.end()) return std::nullopt;
    return ReadFile(found->second.file);
}

std::optional<std::filesystem::path> Resources::File(std::string_view path) {
    const auto found = TextFiles().find(ToLowerAscii(path));
    if (found == textFiles_.end()) return std::nullopt;
    return found->second.file;
}

std::vector<std::string> Resources::TextsIn(std::string_view folder) {
    // The slash keeps the folder "map" from matching "maps/one".
    const std::string prefix = ToLowerAscii(folder) + "/";
    std::vector<std::string> paths;
    for (const auto& [key, text] : TextFiles()) {
        if (key.starts_with(prefix)) paths.push_back(text.path);
    }
    return paths;
}

Resources::Asset& Resources::Slot(std::type_index type, std::string_view path) {
    return assets_[{type, ToLowerAscii(path)}];
}

std::shared_ptr<void> Resources::LoadAsset(std::type_index type, std::string_view path) {
    // A maker run aside that asked for another asset would race the game's thread for the table.
    if (std::this_thread::get_id() != owner_)
        throw std::logic_error(fmt::format("{} was asked for away from the game's thread", path));
    Asset& asset = Slot(type, path);
    // The maker may load other assets, as a std::map keeps this reference valid while entries are
    // added. With no maker the result is null.
    if (!asset.made && asset.make) asset.made = asset.make();
    return asset.made;
}

namespace {

// Threads beside the game's for the makers of a scene being built: a few, since the rasteriser and
// the interface's drawings want cores at the same time.
int ThreadsAside() {
    constexpr unsigned kMostThreads = 4;
    // A core count of 0, meaning unknown, or 1 gives one thread; 4 gives three, and 16 gives four.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1);
}

}  // namespace

Resources::MakingAhead::MakingAhead(Resources& resources) : resources_(resources) {
    if (!resources_.aside_) resources_.aside_ = std::make_unique<JobsAside>(ThreadsAside());
}

Resources::MakingAhead::~MakingAhead() {
    resources_.aside_.reset();
}

void Resources::MakeAside(std::function<void()> job) {
    aside_->Add(std::move(job));
}

void Resources::MakingAhead::Finish() {
    // Empties aside_ before waiting, so even if a maker's exception comes out, later requests are
    // made in the ordinary way.
    if (resources_.aside_) std::exchange(resources_.aside_, nullptr)->Finish();
}

const std::map<std::string, Resources::TextFile>& Resources::TextFiles() {
    // Once filled, the index is not read again, so files added later go unnoticed.
    if (!textFiles_.empty()) return textFiles_;
    for (const std::filesystem::path& root : App::Current().host.resourceDirectories) {
        std::error_code missing;
        // With the error code, a root that cannot be opened yields an empty loop instead of an
        // exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
            if (!entry.is_regular_file()) continue;
            const std::string path =
                entry.path().lexically_relative(root).replace_extension().generic_string();
            // The first entry stays, so an earlier directory wins over a later one with the same
            // path.
            textFiles_.try_emplace(ToLowerAscii(path), TextFile{path, entry.path()});
        }
    }
    return textFiles_;
}

}  // namespace engine
