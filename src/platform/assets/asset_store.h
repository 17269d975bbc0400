// Data assets: each JSON file is loaded and validated once, then shared by reference.
//
//   auto hero = store.Load<HeroTemplate>("heroes/adae.json", ParseHeroTemplate);
//   if (!hero) { report hero.status.Message(); }
//
// The parser reads through a JsonReader; any problem it reports fails the load with every message
// naming the file and the JSON path, and so does a key the parser never asked for. A failed load is
// not cached, so a fixed file can be retried.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/assets/json_reader.h"
#include "platform/files/status.h"

namespace platform {

template <class T>
struct AssetResult {
    std::shared_ptr<const T> asset;
    Status status;  ///< a failure names every problem, one line each
    explicit operator bool() const { return asset != nullptr; }
    const T* operator->() const { return asset.get(); }
};

class AssetStore {
  public:
    explicit AssetStore(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& Root() const { return root_; }

    template <class T>
    AssetResult<T> Load(const std::string& relativePath,
                        const std::function<T(const JsonReader&)>& parse) {
        const Key key{relativePath, std::type_index(typeid(T))};
        if (auto it = cache_.find(key); it != cache_.end())
            return {std::static_pointer_cast<const T>(it->second), {}};
        const std::string file = (root_ / relativePath).string();
        JsonErrors errors(file);
        const nlohmann::json doc = ReadJsonFile(file, errors);
        if (!errors.Ok()) return {nullptr, Status::Failure(errors.Text())};
        auto value = std::make_shared<const T>(parse(JsonReader(doc, "", errors)));
        ReportUnknownKeys(doc, errors);
        if (!errors.Ok()) return {nullptr, Status::Failure(errors.Text())};
        cache_[key] = value;
        return {value, {}};
    }

    bool IsLoaded(const std::string& relativePath) const {
        for (const auto& [key, value] : cache_)
            if (key.first == relativePath) return true;
        return false;
    }

  private:
    using Key = std::pair<std::string, std::type_index>;
    std::filesystem::path root_;
    std::map<Key, std::shared_ptr<const void>> cache_;
};

}  // namespace platform
