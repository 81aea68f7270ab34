#include "engine/host/preferences.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/host/write_behind.h"
#include "engine/scene/app.h"
#include "engine/text/json.h"

namespace engine::Preferences {
namespace {

// Changes are handed to the writer's thread once a frame, rather than with each key: a frame that
// sets many (the online layer's first replies set dozens) would otherwise write the whole file as
// many times. The App waits for them to reach the disk when the application pauses and when it quits.
class Store : public Tracked {
public:
    Store() {
        App::Current().On(Phase::Save).Subscribe(this, &Store::Save);
        const std::optional<std::string> text = ReadFile(path_);
        if (!text) return;
        Json stored = Json::parse(*text, nullptr, false);
        if (stored.is_object()) {
            values_ = std::move(stored);
        } else {
            SetAside();
        }
    }
    Store(const Store&) = delete;
    // Whatever is left unwritten when the App goes is written then; the App waits for it.
    ~Store() { Save(); }

    // Walked in place: the store keeps its keys in order, in a list, and the run reads some keys
    // every frame it lays track, longer than a string holds without an allocation.
    const Json& Find(std::string_view key) const {
        static const Json kMissing;
        for (const auto& [name, value] : values_.get_ref<const Json::object_t&>()) {
            if (name == key) return value;
        }
        return kMissing;
    }

    // A null value deletes the key.
    void Set(std::string_view key, Json value) {
        if (!failed_ && Find(key).type() == value.type() && Find(key) == value) return;
        if (value.is_null()) {
            values_.erase(std::string(key));
        } else {
            values_[std::string(key)] = std::move(value);
        }
        unsaved_ = true;
    }

    // A write that failed is tried again with the next change, not every frame.
    void Save() {
        if (!std::exchange(unsaved_, false)) return;
        auto write = [files = TheHost().files, path = path_,
                      text = values_.dump(2, ' ', false, Json::error_handler_t::replace)] {
            return WriteBehind::Outcome{.failure = files->TryWrite(path, text)};
        };
        auto done = [this, alive = std::weak_ptr(alive_)](const WriteBehind::Outcome& outcome) {
            if (outcome.failure) Log::Error("{}", *outcome.failure);
            if (!alive.expired()) failed_ = outcome.failure.has_value();
        };
        App::Current().writes.Hand(path_.string(), std::move(write), std::move(done));
    }

private:
    void SetAside() const {
        const std::string aside = path_.string() + ".damaged";
        std::error_code ignored;
        std::filesystem::rename(path_, aside, ignored);
        Log::Warning("The preferences could not be read and were moved to {}.", aside);
    }

    const std::filesystem::path path_ = TheHost().dataDirectory / "preferences.json";
    Json values_ = Json::object();
    bool unsaved_ = false;
    bool failed_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>();  // Outlived by the writer's reports.
};

}  // namespace

bool HasKey(std::string_view key) {
    return !Shared<Store>().Find(key).is_null();
}

void DeleteKey(std::string_view key) {
    Shared<Store>().Set(key, nullptr);
}

int GetInt(std::string_view key, int fallback) {
    const Json& value = Shared<Store>().Find(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json& value = Shared<Store>().Find(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = Shared<Store>().Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Shared<Store>().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Shared<Store>().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Shared<Store>().Set(key, value);
}

}  // namespace engine::Preferences
