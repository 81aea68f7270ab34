// The packaged things that code asks for by path: templates, assets made on first use, and text
// files. Paths ignore letter case.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class JobsAside;

class Resources {
public:
    Resources();
    ~Resources();
    static Resources& Instance();

    void AddTemplate(std::string_view path, Template build);
    const Template* FindTemplate(std::string_view path) const;
    // The new node is named after the path's last part. Empty if there is no such template.
    Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = {}) const;

    // Registers how to make an asset; `make` returns a T or a shared_ptr to one.
    template <class T, class Make>
    void Add(std::string_view path, Make make) {
        Slot(typeid(T), path).make = [make] { return std::shared_ptr<void>(Share<T>(make())); };
    }

    // Made once, on first use. Null if nothing of that type is registered under the path.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAsset(typeid(T), path));
    }

    // Add and Load in one, for an asset that only its maker names.
    template <class T, class Make>
    std::shared_ptr<T> Cached(std::string_view path, Make make) {
        if (auto asset = Load<T>(path)) return asset;
        Add<T>(path, make);
        return Load<T>(path);
    }

    // The same, for an asset whose maker may run on another thread: it reads only what it holds by
    // value and asks Resources for nothing. While a held scene is built (MakingAhead), such an asset
    // is made beside the building, into the T returned at once, which nothing may read until the
    // building is over; at any other time, or when the path was registered already, it is Cached.
    template <class T, class Make>
    std::shared_ptr<T> CachedAnywhere(std::string_view path, Make make) {
        if (!aside_) return Cached<T>(path, std::move(make));
        Asset& slot = Slot(typeid(T), path);
        if (slot.made || slot.make) return Load<T>(path);
        Add<T>(path, make);
        auto made = std::make_shared<T>();
        slot.made = made;
        MakeAside([made, make] {
            std::shared_ptr<T> own = Share<T>(make());
            *made = own.use_count() == 1 ? std::move(*own) : *own;
        });
        return made;
    }

    // While a held scene is built, starts making an asset beside the building as CachedAnywhere
    // does, for a later Cached or Load of the path to find made; at any other time it does nothing,
    // and the asset is made when first asked for.
    template <class T, class Make>
    void MakeAhead(std::string_view path, Make make) {
        if (aside_) CachedAnywhere<T>(path, std::move(make));
    }

    // For the building of a scene that is held out of sight: the assets asked for by CachedAnywhere
    // meanwhile are made on other threads, and all of them are whole once Finish returns.
    class MakingAhead {
    public:
        explicit MakingAhead(Resources& resources);
        ~MakingAhead();  // Waits for them too, if Finish was not reached.
        MakingAhead(const MakingAhead&) = delete;
        MakingAhead& operator=(const MakingAhead&) = delete;
        // Rethrows what a maker threw.
        void Finish();

    private:
        Resources& resources_;
    };

    // A file under one of the host's resource directories, named without its extension.
    std::optional<std::string> Text(std::string_view path);
    // Where the file Text would read lies, for a reader on another thread.
    std::optional<std::filesystem::path> File(std::string_view path);
    // The paths, as Text takes them, of all files below a folder; sorted.
    std::vector<std::string> TextsIn(std::string_view folder);

private:
    struct Asset {
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> made;
    };

    struct TextFile {
        std::string path;
        std::filesystem::path file;
    };

    template <class T, class Made>
    static std::shared_ptr<T> Share(Made made) {
        if constexpr (std::is_convertible_v<Made, std::shared_ptr<T>>) {
            return made;
        } else {
            return std::make_shared<T>(std::move(made));
        }
    }

    Asset& Slot(std::type_index type, std::string_view path);
    void MakeAside(std::function<void()> job);
    std::shared_ptr<void> LoadAsset(std::type_index type, std::string_view path);
    const std::map<std::string, TextFile>& TextFiles();

    std::map<std::string, Template> templates_;
    std::map<std::pair<std::type_index, std::string>, Asset> assets_;
    std::map<std::string, TextFile> textFiles_;
    std::unique_ptr<JobsAside> aside_;  // While a held scene is built.
    std::thread::id owner_ = std::this_thread::get_id();
};

}  // namespace engine
