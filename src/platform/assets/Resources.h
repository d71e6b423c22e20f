#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/assets/ContentReader.h"
#include "platform/storage/JsonText.h"

namespace Platform {

// Authored content by load path: Load<T>("Daily Rewards") reads
// <assets>/Daily Rewards.json into a T (a record that lists its fields, see
// JsonRecord.h) with the content reader's rules: every field present and well
// formed, no member the record does not have. A missing or malformed file or
// field is logged as an error naming the file, the field and what is wrong,
// and the caller gets nothing rather than half a record. Loaded records are
// shared and kept until UnloadAll.
class Resources {
  public:
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        const CacheKey key{std::type_index(typeid(T)), std::string(path)};
        if (auto cached = Cache().find(key); cached != Cache().end()) {
            return std::static_pointer_cast<const T>(cached->second);
        }
        std::vector<ContentProblem> problems;
        const std::optional<Json> json = ReadDocument(path, problems);
        if (!json)
            return nullptr;
        auto record = std::make_shared<T>();
        ContentReader reader(FileOf(path), problems);
        if (!reader.ReadRecord(*json, "", *record) || !reader.clean())
            return nullptr;
        Cache().emplace(key, record);
        return record;
    }

    // Every asset directly in <assets>/<folder>/, in file-name order; the ones
    // that do not load are reported and left out.
    template <class T>
    static std::vector<std::shared_ptr<const T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<const T>> loaded;
        for (const std::string& path : ListFolder(folder)) {
            if (auto record = Load<T>(path))
                loaded.push_back(std::move(record));
        }
        return loaded;
    }

    // The content folder (the built-in one unless set); setting it drops what was loaded.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path folder);
    static void UnloadAll();

    // The parsed document of a load path, for assets that read their own form;
    // nullopt (reported) when it is missing or not JSON.
    static std::optional<Json> ReadDocument(std::string_view path,
                                            std::vector<ContentProblem>& problems);
    // The file of a load path, relative to the content folder, as problems name it.
    static std::string FileOf(std::string_view path) { return std::string(path) + ".json"; }

  private:
    using CacheKey = std::pair<std::type_index, std::string>;
    static std::map<CacheKey, std::shared_ptr<const void>>& Cache();

    // Load paths ("<folder>/<name>") of the documents in a folder.
    static std::vector<std::string> ListFolder(std::string_view folder);
    // Load paths stay inside the content folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
};

}  // namespace Platform
