#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/assets/ContentProblem.h"
#include "platform/core/EnumNames.h"
#include "platform/math/Vector3.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/JsonText.h"

namespace Platform {

class RecordFields;

/*
 * The one reader of authored content (everything under assets/). It reads the
 * members of one file and notes, with the field's path ("zoneChunks.Primary[2]"),
 * everything that is absent, of the wrong kind, not a known name or not known
 * at all: a member the record does not have is an error, so that a misspelt
 * optional field does not pass unnoticed. Enumerations are written by name.
 *
 * A read that fails leaves the target as it was, so a reader can go on and
 * report every problem of the file in one pass; the caller then refuses the
 * whole record when any were found (`clean()` is false). Every problem is
 * logged as an error once, when it is noted.
 *
 * Records that list their fields (see JsonRecord.h) are read whole by
 * ReadRecord, every field required; hand-written readers use the member
 * helpers for optional fields and references between assets. (The save record
 * has its own lenient reader, JsonReader: a save keeps what it can.)
 */
class ContentReader {
  public:
    ContentReader(std::string file, std::vector<ContentProblem>& problems)
        : file_(std::move(file)), problems_(problems) {}

    const std::string& file() const { return file_; }
    // True while this reader has noted nothing.
    bool clean() const { return noted_ == 0; }

    // The parsed document of a file, or nullopt with the problem noted: a file
    // that is missing, unreadable, too large, not UTF-8 or not one JSON value.
    // `file` names it in the problem.
    static std::optional<Json> ReadDocument(const std::filesystem::path& path,
                                            const std::string& file,
                                            std::vector<ContentProblem>& problems);
    // Notes a problem of no particular reader, and logs it.
    static void Note(std::vector<ContentProblem>& problems, ContentProblem problem);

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

    // Notes an object's members that are not in `known`.
    void OnlyKnown(const Json& object, const std::string& path,
                   std::initializer_list<std::string_view> known) {
        OnlyKnown(object, path, std::span<const std::string_view>(known.begin(), known.size()));
    }
    void OnlyKnown(const Json& object, const std::string& path,
                   std::span<const std::string_view> known);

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
    bool Read(const Json& value, const std::string& field, Vector3& out);
    template <class E>
    requires std::is_enum_v<E>
    bool Read(const Json& value, const std::string& field, E& out) {
        if (value.is_string()) {
            if (const std::optional<E> found = ValueOf<E>(value.get_ref<const std::string&>())) {
                out = *found;
                return true;
            }
            Problem(field, Quote(value.get_ref<const std::string&>()) + " is not a known name");
            return false;
        }
        return Expected(field, "a name", value);
    }
    // A list of values, each read as its element type; `out` changes only when
    // every element was read.
    template <class T>
    bool Read(const Json& value, const std::string& field, std::vector<T>& out) {
        if (!IsList(value, field))
            return false;
        std::vector<T> read;
        read.reserve(value.size());
        bool whole = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            T element{};
            whole = Read(value[i], Index(field, i), element) && whole;
            read.push_back(std::move(element));
        }
        if (whole)
            out = std::move(read);
        return whole;
    }

    // A record that lists its fields: every field required, no other member.
    template <class R>
    bool ReadRecord(const Json& value, const std::string& path, R& out);
    template <class R>
    requires JsonRecord<R, RecordFields>
    bool Read(const Json& value, const std::string& field, R& out) {
        return ReadRecord(value, field, out);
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

// Visits a record's fields for ContentReader::ReadRecord, remembering their
// names so that every other member can be refused.
class RecordFields {
  public:
    RecordFields(ContentReader& reader, const Json& object, const std::string& path)
        : reader_(reader), object_(object), path_(path) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        names_.push_back(name);
        whole_ = reader_.Field(object_, path_, name, field) && whole_;
    }

    std::span<const std::string_view> names() const { return names_; }
    bool whole() const { return whole_; }

  private:
    ContentReader& reader_;
    const Json& object_;
    const std::string& path_;
    std::vector<std::string_view> names_;
    bool whole_ = true;
};

template <class R>
bool ContentReader::ReadRecord(const Json& value, const std::string& path, R& out) {
    if (!IsObject(value, path))
        return false;
    RecordFields fields(*this, value, path);
    R::Fields(out, fields);
    OnlyKnown(value, path, fields.names());
    return fields.whole();
}

}  // namespace Platform
