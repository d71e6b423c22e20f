/*
 * Keeps integer settings in a small JSON file, with no copy in memory between calls. Each call
 * loads the whole file into a Store; a change edits that Store and writes all of it back. Whatever
 * loading leaves out is therefore gone from the file after the next write.
 */
#include "platform/storage/PlayerPrefs.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "platform/storage/JsonText.h"

namespace Platform {

namespace {

// A settings file has a handful of entries; anything larger is not ours.
constexpr std::size_t kReadLimit = 64u << 10;

// Remembers the folder the values were read from, so that they are written back to the same one.
// The transparent std::less<> lets find and contains take a string_view without building a string.
struct Store {
    std::filesystem::path folder;
    std::map<std::string, int, std::less<>> values;
};

std::filesystem::path FileIn(const std::filesystem::path& folder) {
    return folder / PlayerPrefs::kFileName;
}

// The settings of the current data folder, read afresh: they are asked for
// seldom, and another folder (a test's) never sees stale values.
Store Current() {
    Store store;
    store.folder = DataFolder::Path();
    const std::filesystem::path path = FileIn(store.folder);
    // No file yet is the normal first start, so it gives an empty store without a warning.
    if (!File::Exists(path))
        return store;
    std::string reason;
    const std::optional<std::string> text = File::ReadAll(path, &reason, kReadLimit);
    if (!text) {
        Log::Warning("Preferences: ", reason, "; going on without them");
        return store;
    }
    const std::optional<Json> json = JsonText::Parse(*text);
    if (!json || !json->is_object()) {
        Log::Warning("Preferences: ", path.string(),
                     " is not a JSON object; going on without them");
        return store;
    }
    for (const auto& [key, value] : json->items()) {
        // One bad entry costs only itself. A number written with a fraction, even 1.0, counts as
        // bad, since the parser holds it as floating point.
        if (!value.is_number_integer() || value.get<std::int64_t>() < INT32_MIN ||
            value.get<std::int64_t>() > INT32_MAX) {
            Log::Warning("Preferences: ", key, " is not a 32-bit integer; left out");
            continue;
        }
        store.values[key] = static_cast<int>(value.get<std::int64_t>());
    }
    return store;
}

// Returns true only once the file has been replaced; on failure the settings on disk are not
// updated.
bool Write(const Store& store) {
    if (!DataFolder::EnsureExists())
        return false;
    Json json = Json::object();
    for (const auto& [key, value] : store.values)
        json[key] = value;
    std::string reason;
    if (!File::WriteAllAtomic(FileIn(store.folder), JsonText::Write(json), &reason)) {
        Log::Error("Preferences not written: ", reason);
        return false;
    }
    return true;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    // The store needs a name here because `found` points into its map.
    const Store store = Current();
    const auto found = store.values.find(key);
    return found != store.values.end() ? found->second : fallback;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Current().values.contains(key);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
    Store store = Current();
    store.values.insert_or_assign(std::string(key), value);
    return Write(store);
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
    Store store = Current();
    const auto found = store.values.find(key);
    // A key that is not there counts as deleted, and the file is not touched.
    if (found == store.values.end())
        return true;
    store.values.erase(found);
    return Write(store);
}

bool PlayerPrefs::DeleteAll() {
    Store store = Current();
    // Leaves a file holding an empty object instead of removing it.
    store.values.clear();
    return Write(store);
}

}  // namespace Platform
