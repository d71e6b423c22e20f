#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/assets/ContentFields.h"
#include "platform/assets/ContentProblem.h"
#include "platform/core/EnumNames.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/JsonText.h"

namespace Platform {

/*
 * The one reader of authored content (every file under assets/). A record
 * lists its fields once, as the save records do, and the reader reads a file
 * from that list. One struct per kind of file; say the game gained missions:
 *
 *     struct Missions {
 *         static constexpr const char* kPath = "Missions Data";  // the load path
 *         std::string title;
 *         int target = 0;
 *         bool repeats = false;
 *         float bonus = 1.0f;
 *         std::optional<Vector3> marker;  // may be left out: nullopt
 *         std::vector<Reward> rewards;    // a list of records with their own lists
 *
 *         static void Fields(auto& self, auto& visit) {
 *             visit("title", self.title);                           // required
 *             visit("target", self.target);
 *             visit("repeats", self.repeats, Platform::Optional);   // left out: false
 *             visit("bonus", self.bonus, Platform::Default(2.0f));  // left out: 2
 *             visit("marker", self.marker);
 *             visit("rewards", self.rewards);
 *         }
 *         // Rules beyond the fields' kinds, if any; run once every field has
 *         // read (check.Has tells whether the file wrote an optional one).
 *         static void Check(const Missions& self, Platform::ContentCheck& check) {
 *             if (self.target <= 0)
 *                 check.Refuse("target", "must be above 0");
 *         }
 *     };
 *
 * The game reads it with Resources::Load<Missions>(Missions::kPath) (a folder
 * of such files with Resources::LoadAll), and one line in the list of
 * scenes/GameContent.cpp (CheckRecord<Missions>, or CheckFolder for a folder)
 * has the validator and the game's start-up read it by the same rules. Adding
 * a field is one line in Fields.
 *
 * Field kinds: bool, int, float, std::string, enumerations (by name), Vector3
 * ([x, y, z]), Quaternion (Euler degrees [x, y, z]), Color ([r, g, b] or
 * [r, g, b, a]), Json (any value, read by the record's own code), records,
 * std::vector of any kind, std::map and KeyedList (a JSON object whose member
 * names are whole numbers, enumeration names or texts), std::optional (a field
 * that may be left out), and std::shared_ptr<T>: the name of another asset,
 * resolved through the ContentLinks the reader was given (a name in a list
 * whose file is missing is left out of the list, with a line; a single field
 * that names a missing asset refuses the record).
 *
 * Every problem is noted with the file, the field's path ("zoneChunks.Primary[2]")
 * and its line, and logged as an error once: a member the record does not
 * have, a required field left out, a value of the wrong kind, a name that is
 * not known, a rule broken. A read that fails leaves its target as it was, so
 * one pass reports every problem of a file; the caller then refuses the whole
 * record when any were found (`clean()` is false). (The save record has its own
 * lenient reader, JsonReader: a save keeps what it can.)
 */

class ContentReader;
class ContentLinks;
class RecordFields;

// A record's view of its own values once every field has read: its Check
// refuses it, naming a field relative to the record.
class ContentCheck {
  public:
    ContentCheck(ContentReader& reader, const Json& object, const std::string& path)
        : reader_(reader), object_(object), path_(path) {}

    // Refuses the record: `field` is "" for the record itself, or a path
    // inside it ("size", "parts[2].color").
    void Refuse(std::string_view field, std::string problem);
    // Whether the file wrote the member (an optional one may be left out).
    bool Has(std::string_view member) const {
        return object_.is_object() && object_.contains(member);
    }

  private:
    ContentReader& reader_;
    const Json& object_;
    const std::string& path_;
};

// The document of one content file: its text (for the lines of problems) and
// what it parses to.
struct ContentDocument {
    std::string text;
    Json json;
};

namespace ContentDetail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// What a key of the enumeration names in a message ("a Zone"), when the
// enumeration offers `std::string_view EnumKind(E)` beside its entries.
template <class E>
std::string KindOf() {
    if constexpr (requires(E e) { EnumKind(e); }) {
        return std::string(EnumKind(E{}));
    } else {
        return "a known name";
    }
}
}  // namespace ContentDetail

class ContentReader {
  public:
    // `text` is the file's text, for the lines of problems; `links` resolves
    // the names of other assets (std::shared_ptr fields).
    ContentReader(std::string file, std::vector<ContentProblem>& problems,
                  std::string_view text = {}, const ContentLinks* links = nullptr)
        : file_(std::move(file)), problems_(problems), text_(text), links_(links) {}

    const std::string& file() const { return file_; }
    // True while this reader has noted nothing.
    bool clean() const { return noted_ == 0; }

    // The text and parsed document of a file, or nullopt with the problem
    // noted: a file that is missing, unreadable, too large, not UTF-8 or not
    // one JSON value. `file` names it in the problem.
    static std::optional<ContentDocument> ReadDocument(const std::filesystem::path& path,
                                                       const std::string& file,
                                                       std::vector<ContentProblem>& problems);
    // A whole file read into a record that lists its fields; false (with
    // every problem noted) when anything was wrong.
    template <class R>
    static bool ReadFile(const std::filesystem::path& path, const std::string& file,
                         std::vector<ContentProblem>& problems, R& out,
                         const ContentLinks* links = nullptr);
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
    // Euler angles in degrees, [x, y, z].
    bool Read(const Json& value, const std::string& field, Quaternion& out);
    // [r, g, b] or [r, g, b, a].
    bool Read(const Json& value, const std::string& field, Color& out);
    // Any value, as written.
    bool Read(const Json& value, const std::string& field, Json& out) {
        (void)field;
        out = value;
        return true;
    }
    template <class E>
    requires std::is_enum_v<E>
    bool Read(const Json& value, const std::string& field, E& out) {
        if (value.is_string()) {
            if (const std::optional<E> found = ValueOf<E>(value.get_ref<const std::string&>())) {
                out = *found;
                return true;
            }
            Problem(field, Quote(value.get_ref<const std::string&>()) + " is not a known name" +
                               NameList(EnumEntries(E{})));
            return false;
        }
        return Expected(field, "a name", value);
    }
    // A list of values, each read as its element type; `out` changes only when
    // every element was read. A reference whose asset is missing is left out.
    template <class T>
    bool Read(const Json& value, const std::string& field, std::vector<T>& out) {
        if (!IsList(value, field))
            return false;
        std::vector<T> read;
        read.reserve(value.size());
        bool whole = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            T element{};
            if constexpr (ContentDetail::IsSharedPtr<T>::value) {
                whole = ReadReference(value[i], Index(field, i), element, true) && whole;
                if (!element)
                    continue;
            } else {
                whole = Read(value[i], Index(field, i), element) && whole;
            }
            read.push_back(std::move(element));
        }
        if (whole)
            out = std::move(read);
        return whole;
    }
    // An object whose member names are keys, in key order.
    template <class K, class V, class C, class A>
    bool Read(const Json& value, const std::string& field, std::map<K, V, C, A>& out) {
        KeyedList<K, V> entries;
        if (!Read(value, field, entries))
            return false;
        std::map<K, V, C, A> read;
        for (auto& [key, entry] : entries)
            read.emplace(std::move(key), std::move(entry));
        out = std::move(read);
        return true;
    }
    // An object whose member names are keys, in the order written.
    template <class K, class V>
    bool Read(const Json& value, const std::string& field, KeyedList<K, V>& out) {
        if (!IsObject(value, field))
            return false;
        KeyedList<K, V> read;
        bool whole = true;
        for (const auto& [name, member] : value.items()) {
            const std::string at = Join(field, name);
            K key{};
            if (!ReadKey(name, at, key)) {
                whole = false;
                continue;
            }
            bool twice = false;
            for (const auto& entry : read)
                twice = twice || entry.first == key;
            if (twice) {
                Problem(at, "key " + Quote(name) + " appears twice");
                whole = false;
                continue;
            }
            V entry{};
            whole = Read(member, at, entry) && whole;
            read.emplace_back(std::move(key), std::move(entry));
        }
        if (whole)
            out = std::move(read);
        return whole;
    }
    // The name of another asset, resolved through the links. In a list
    // (`inList`) a name whose file is missing is left out with a line, and
    // one whose asset was refused is left out silently; a single field
    // refuses the record in both cases.
    template <class T>
    bool Read(const Json& value, const std::string& field, std::shared_ptr<T>& out) {
        return ReadReference(value, field, out, false);
    }
    template <class T>
    bool ReadReference(const Json& value, const std::string& field, std::shared_ptr<T>& out,
                       bool inList) {
        std::string name;
        return ReadAssetName(value, field, name) && ResolveName(name, field, inList, out);
    }
    // A name found by the record's own code, resolved as a reference field's.
    template <class T>
    bool ResolveName(const std::string& name, const std::string& field, bool inList,
                     std::shared_ptr<T>& out) {
        std::shared_ptr<void> asset;
        if (!Resolve(std::type_index(typeid(std::remove_const_t<T>)), name, field, inList, asset))
            return false;
        out = std::static_pointer_cast<std::remove_const_t<T>>(asset);
        return true;
    }
    // A record that lists its fields.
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

    // A JSON object's member name read as a key.
    bool ReadKey(std::string_view key, const std::string& field, int& out);
    bool ReadKey(std::string_view key, const std::string& field, std::string& out) {
        (void)field;
        out = std::string(key);
        return true;
    }
    template <class E>
    requires std::is_enum_v<E>
    bool ReadKey(std::string_view key, const std::string& field, E& out) {
        if (const std::optional<E> found = ValueOf<E>(key)) {
            out = *found;
            return true;
        }
        Problem(field, Quote(key) + " is not " + ContentDetail::KindOf<E>());
        return false;
    }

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
    // "; expected A, B or C" for an enumeration of a few names, else "".
    template <class Entries>
    static std::string NameList(const Entries& entries) {
        constexpr std::size_t kMostListed = 10;
        if (entries.size() > kMostListed)
            return "";
        std::string list = "; expected ";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i > 0)
                list += i + 1 == entries.size() ? " or " : ", ";
            list += entries[i].name;
        }
        return list;
    }
    // The asset of `name` through the links, as a type-erased pointer;
    // `inList` leaves a missing one out rather than refusing the record.
    bool Resolve(std::type_index type, const std::string& name, const std::string& field,
                 bool inList, std::shared_ptr<void>& out);
    int LineOf(const std::string& field) const;

    std::string file_;
    std::vector<ContentProblem>& problems_;
    std::string_view text_;
    const ContentLinks* links_;
    int noted_ = 0;
};

/*
 * How one asset names another: for each kind of asset that content refers to
 * by name, the folder its files are in, what it is called in messages ("a
 * chunk") and how to get it. A name whose file does not exist is a problem at
 * the naming field; an asset that exists but is refused has its own problems.
 */
class ContentLinks {
  public:
    explicit ContentLinks(std::filesystem::path root) : root_(std::move(root)) {}

    // `find` gives the asset of a name, or nullptr when it was refused.
    template <class T, class Find>
    void Add(std::string folder, std::string what, Find find) {
        links_[std::type_index(typeid(T))] = {
            std::move(folder), std::move(what),
            [find = std::move(find)](const std::string& name) -> std::shared_ptr<void> {
                std::shared_ptr<const T> asset = find(name);
                return std::const_pointer_cast<T>(asset);
            }};
    }

    struct Link {
        std::string folder;
        std::string what;
        std::function<std::shared_ptr<void>(const std::string&)> find;
    };
    const Link* Find(std::type_index type) const {
        const auto it = links_.find(type);
        return it == links_.end() ? nullptr : &it->second;
    }
    // Whether <root>/<folder>/<name>.json is a file.
    bool Exists(const Link& link, const std::string& name) const;
    static std::string FileOf(const Link& link, const std::string& name) {
        return link.folder + "/" + name + ".json";
    }

  private:
    std::filesystem::path root_;
    std::map<std::type_index, Link> links_;
};

// Visits a record's fields for ContentReader::ReadRecord, remembering their
// names so that every other member can be refused.
class RecordFields {
  public:
    RecordFields(ContentReader& reader, const Json& object, const std::string& path)
        : reader_(reader), object_(object), path_(path) {}

    // Required, unless the field is a std::optional.
    template <class T>
    void operator()(std::string_view name, T& field) {
        names_.push_back(name);
        if constexpr (ContentDetail::IsOptional<T>::value) {
            if (const Json* member = reader_.Member(object_, path_, name, false)) {
                typename T::value_type value{};
                if (reader_.Read(*member, ContentReader::Join(path_, name), value))
                    field = std::move(value);
                else
                    whole_ = false;
            }
        } else {
            whole_ = reader_.Field(object_, path_, name, field) && whole_;
        }
    }
    template <class T>
    void operator()(std::string_view name, T& field, OptionalField) {
        names_.push_back(name);
        whole_ = reader_.Field(object_, path_, name, field, false) && whole_;
    }
    template <class T, class U>
    void operator()(std::string_view name, T& field, const Default<U>& otherwise) {
        names_.push_back(name);
        if (reader_.Member(object_, path_, name, false) == nullptr)
            field = otherwise.value;
        else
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
    const int before = noted_;
    OnlyKnown(value, path, fields.names());
    if (!fields.whole() || noted_ != before)
        return false;
    if constexpr (requires(const R& r, ContentCheck& c) { R::Check(r, c); }) {
        ContentCheck check(*this, value, path);
        R::Check(std::as_const(out), check);
        return noted_ == before;
    }
    return true;
}

template <class R>
bool ContentReader::ReadFile(const std::filesystem::path& path, const std::string& file,
                             std::vector<ContentProblem>& problems, R& out,
                             const ContentLinks* links) {
    const std::optional<ContentDocument> document = ReadDocument(path, file, problems);
    if (!document)
        return false;
    ContentReader reader(file, problems, document->text, links);
    return reader.ReadRecord(document->json, "", out) && reader.clean();
}

}  // namespace Platform
