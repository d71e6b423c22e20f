#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/storage/JsonText.h"
#include "track/ContentProblem.h"
#include "track/EnumNames.h"

namespace Vellicor {

/*
 * Reads the members of one content file and notes, with the field's path
 * ("zoneChunks.Primary[2]"), everything that is absent, of the wrong kind or
 * not a known name. A read that fails leaves the target as it was, so a
 * reader can go on and report every problem of the file in one pass; the
 * caller then refuses the whole record when any were found.
 */
class ContentReader {
  public:
    using Json = Platform::Json;

    ContentReader(std::string file, std::vector<ContentProblem>& problems)
        : file_(std::move(file)), problems_(problems) {}

    const std::string& file() const { return file_; }
    // True while this reader has noted nothing.
    bool clean() const { return noted_ == 0; }

    // Notes a problem that makes the record unusable.
    void Problem(const std::string& field, std::string problem);
    // Notes a problem with one entry of a list, which is left out; the record
    // stays usable without it.
    void LeftOut(const std::string& field, std::string problem);
    // Marks the record as unusable without a line of its own: it names an
    // asset that was refused, whose own problems say why.
    void Refuse() { ++noted_; }

    static std::string Join(const std::string& path, std::string_view key);
    // Authored text for a message, in quotes, with control characters replaced.
    static std::string Quote(std::string_view text);
    static std::string Index(const std::string& path, std::size_t index);

    // Notes an object's members that are not in `known` (a misspelt optional
    // field would otherwise pass silently).
    void OnlyKnown(const Json& object, const std::string& path,
                   std::initializer_list<std::string_view> known);

    // The member, or nullptr when it is absent (noted when required).
    const Json* Member(const Json& object, const std::string& path, std::string_view key,
                       bool required);

    bool IsObject(const Json& value, const std::string& field);
    bool IsList(const Json& value, const std::string& field);

    bool Read(const Json& value, const std::string& field, bool& out);
    bool Read(const Json& value, const std::string& field, int& out);
    bool Read(const Json& value, const std::string& field, float& out);
    bool Read(const Json& value, const std::string& field, std::string& out);
    // [x, y, z]
    bool Read(const Json& value, const std::string& field, Platform::Vector3& out);
    template <class E>
    requires std::is_enum_v<E>
    bool Read(const Json& value, const std::string& field, E& out) {
        if (value.is_string()) {
            if (const std::optional<E> found =
                    EnumFromName<E>(value.get_ref<const std::string&>())) {
                out = *found;
                return true;
            }
            Problem(field, Quote(value.get_ref<const std::string&>()) + " is not a known name");
            return false;
        }
        return Expected(field, "a name", value);
    }

    // The name of another asset: a plain file name, never a path.
    bool ReadAssetName(const Json& value, const std::string& field, std::string& out);
    // What is wrong with a text as an asset name, or nullopt when it is one.
    static std::optional<std::string> AssetNameProblem(std::string_view name);

    // A decimal key of a JSON object that stands for an integer map key.
    bool ReadKey(std::string_view key, const std::string& field, int& out);

    // A member read into `out`; absent and optional leaves `out` as it is.
    template <class T>
    bool Field(const Json& object, const std::string& path, std::string_view key, T& out,
               bool required = true) {
        const Json* member = Member(object, path, key, required);
        if (!member)
            return !required;
        return Read(*member, Join(path, key), out);
    }

  private:
    bool Expected(const std::string& field, std::string_view expected, const Json& found);

    std::string file_;
    std::vector<ContentProblem>& problems_;
    int noted_ = 0;
};

}  // namespace Vellicor
