/*
 * Supplies the password, salt value and init vector of the save cipher, from built-in values that
 * a JSON file in the data folder may override. `Current` loads them on first use and keeps them in
 * one shared slot, which `SetCurrent` can replace or empty. A problem with the file is logged and
 * never stops the load: whatever cannot be used keeps its built-in value.
 */
#include "progress/SaveCipherSettings.h"

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "platform/storage/JsonText.h"

namespace Vellicor {

namespace {

// The values every device uses unless the settings file says otherwise.
constexpr const char* kDefaultPassword = "amber-lantern-quietly-folds-maples";
constexpr const char* kDefaultSaltValue =
    "VP5wQ(U$]2N$XW8=quxqan.,.<&oa^O2,|:O~5=kD]rB9jz169y]F.1tTIVpKOVl";
constexpr const char* kDefaultInitVector = "Wp^dWS6NwdH6M3XN";

// 64 KiB, or 65536 bytes, the limit handed to the file read.
constexpr std::size_t kReadLimit = 64u << 10;

// A missing key keeps the present value silently, while an unusable one is also logged. A
// `requiredSize` of 0 accepts any non-empty text.
void Overlay(const Platform::Json& json, const char* key, std::string& value,
             const std::filesystem::path& file, std::size_t requiredSize = 0) {
    const auto member = json.find(key);
    if (member == json.end())
        return;
    // The type test comes first because `get_ref` may only be asked for a string when the member
    // is one. The size counts bytes, so a non-ASCII character counts more than once.
    const bool usable =
        member->is_string() && !member->get_ref<const std::string&>().empty() &&
        (requiredSize == 0 || member->get_ref<const std::string&>().size() == requiredSize);
    if (!usable) {
        if (requiredSize != 0) {
            Platform::Log::Error("Save cipher settings ", file.string(), ": \"", key,
                                 "\" must be a text of ", requiredSize,
                                 " bytes; using the built-in value");
        } else {
            Platform::Log::Error("Save cipher settings ", file.string(), ": \"", key,
                                 "\" must be a non-empty text; using the built-in value");
        }
        return;
    }
    value = member->get<std::string>();
}

}  // namespace

SaveCipherSettings SaveCipherSettings::Defaults() {
    return {kDefaultPassword, kDefaultSaltValue, kDefaultInitVector};
}

SaveCipherSettings SaveCipherSettings::Load(const std::filesystem::path& file) {
    SaveCipherSettings settings = Defaults();
    // Having no settings file is a normal case, so nothing is logged.
    if (!Platform::File::Exists(file))
        return settings;
    std::string reason;
    const std::optional<std::string> text = Platform::File::ReadAll(file, &reason, kReadLimit);
    if (!text) {
        Platform::Log::Error("Save cipher settings: ", reason, "; using the built-in values");
        return settings;
    }
    const std::optional<Platform::Json> json = Platform::JsonText::Parse(*text);
    if (!json || !json->is_object()) {
        Platform::Log::Error("Save cipher settings ", file.string(),
                             ": expected a JSON object; using the built-in values");
        return settings;
    }
    // Each key is judged alone, so a bad init vector does not discard a good password. Only the
    // init vector has a fixed length.
    Overlay(*json, "password", settings.password, file);
    Overlay(*json, "saltValue", settings.saltValue, file);
    Overlay(*json, "initVector", settings.initVector, file, kInitVectorSize);
    return settings;
}

std::optional<SaveCipherSettings>& SaveCipherSettings::Slot() {
    // Created on the first call, so it is ready even for code that runs during static
    // initialisation.
    static std::optional<SaveCipherSettings> current;
    return current;
}

const SaveCipherSettings& SaveCipherSettings::Current() {
    std::optional<SaveCipherSettings>& current = Slot();
    // The file is read once; later edits to it go unnoticed until the slot is emptied.
    if (!current)
        current = Load(Platform::DataFolder::Path() / kFileName);
    return *current;
}

void SaveCipherSettings::SetCurrent(std::optional<SaveCipherSettings> settings) {
    // Passing no value makes the next `Current` load the file again. References handed out earlier
    // by `Current` point into this slot and must not be kept across this call.
    Slot() = std::move(settings);
}

}  // namespace Vellicor
