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
// ContentReader.h) with the content reader's rules: every required field
// present and well formed, no member the record does not have, the record's
// own rules kept. A missing or malformed file or field is logged as an error
// naming the file, the field, its line and what is wrong, and the caller gets
// nothing rather than half a record. Loaded records are shared and kept until
// UnloadAll.
class Resources {
  public:
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        const CacheKey key{std::type_index(typeid(T)), std::string(path)};
        if (auto cached = Cache().find(key); cached != Cache().end()) {
            return std::static_pointer_cast<const T>(cached->second);
        }
        std::vector<ContentProblem> problems;
        std::shared_ptr<const T> record = Read<T>(path, problems);
        if (record)
            Cache().emplace(key, record);
        return record;
    }

    // The record of a load path read afresh, not kept: nullptr, with its
    // problems noted in `problems` (and logged), when it does not read.
    template <class T>
    static std::shared_ptr<T> Read(std::string_view path, std::vector<ContentProblem>& problems) {
        const std::optional<std::filesystem::path> file = FileUnder(path, problems);
        if (!file)
            return nullptr;
        auto record = std::make_shared<T>();
        if (!ContentReader::ReadFile(*file, FileOf(path), problems, *record))
            return nullptr;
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

    // The file of a load path inside the content folder, or nullopt (noted)
    // when the path would leave it.
    static std::optional<std::filesystem::path> FileUnder(std::string_view path,
                                                          std::vector<ContentProblem>& problems);
    // The file of a load path, relative to the content folder, as problems name it.
    static std::string FileOf(std::string_view path) { return std::string(path) + ".json"; }
    // Load paths ("<folder>/<name>") of the documents in a folder, in name
    // order; empty (with the problem noted when `problems` is given) when the
    // folder is missing.
    static std::vector<std::string> ListFolder(std::string_view folder,
                                               std::vector<ContentProblem>* problems = nullptr);

  private:
    using CacheKey = std::pair<std::type_index, std::string>;
    static std::map<CacheKey, std::shared_ptr<const void>>& Cache();

    // Load paths stay inside the content folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
};

}  // namespace Platform
