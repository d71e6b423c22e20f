/*
 * Reads authored JSON documents and turns their values into typed fields, gathering what is wrong
 * as ContentProblem entries instead of throwing. ReadDocument gets the text and its parsed tree;
 * the Read overloads then check the kind and range of one value, and leave `out` as it was when
 * they return false. Most failures pass from Expected to Problem, which adds the line and counts
 * them in noted_. Join and Index build the dotted paths that name a field in these reports.
 */
#include "platform/assets/ContentReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/File.h"
#include "platform/storage/Utf8.h"

namespace Platform {

namespace {

// Authored documents are small; anything bigger is not one of ours.
constexpr std::size_t kReadLimit = 16u << 20;

}  // namespace

void ContentReader::Note(std::vector<ContentProblem>& problems, ContentProblem problem) {
    problems.push_back(std::move(problem));
    // Logs the stored entry, because `problem` has been moved from by now.
    Log::Error("Content ", problems.back());
}

// Each check relies on the one before, and the first failure ends the read, so a bad document
// yields one problem, for the whole file and without a line.
std::optional<ContentDocument> ContentReader::ReadDocument(const std::filesystem::path& path,
                                                           const std::string& file,
                                                           std::vector<ContentProblem>& problems) {
    if (!File::Exists(path)) {
        Note(problems, {file, "", "missing"});
        return std::nullopt;
    }
    std::error_code error;
    // The error_code form reports a failed query as false instead of throwing, so that case ends
    // here too.
    if (!std::filesystem::is_regular_file(path, error)) {
        Note(problems, {file, "", "not a regular file"});
        return std::nullopt;
    }
    std::optional<std::string> text = File::ReadAll(path, nullptr, kReadLimit);
    if (!text) {
        Note(problems, {file, "", "cannot be read, or larger than 16 MiB"});
        return std::nullopt;
    }
    if (!Utf8::IsValid(*text)) {
        Note(problems, {file, "", "not UTF-8 text"});
        return std::nullopt;
    }
    std::optional<Json> json = JsonText::Parse(*text);
    if (!json) {
        Note(problems, {file, "", "not valid JSON"});
        return std::nullopt;
    }
    return ContentDocument{std::move(*text), std::move(*json)};
}

void ContentReader::Problem(const std::string& field, std::string problem) {
    // LeftOut does the reporting; the count below is what sets a Problem apart. Resolve uses
    // LeftOut alone for a missing file named in a list.
    LeftOut(field, std::move(problem));
    ++noted_;
}

void ContentReader::LeftOut(const std::string& field, std::string problem) {
    Note(problems_, {file_, field, std::move(problem), LineOf(field)});
}

int ContentReader::LineOf(const std::string& field) const {
    return JsonText::LineOf(text_, field);
}

void ContentCheck::Refuse(std::string_view field, std::string problem) {
    // An empty field puts the problem on the record itself. With path_ "enemy", the field "speed"
    // is reported as "enemy.speed" and an empty one as "enemy".
    reader_.Problem(field.empty() ? path_ : ContentReader::Join(path_, field), std::move(problem));
}

bool ContentLinks::Exists(const Link& link, const std::string& name) const {
    std::error_code error;
    return std::filesystem::is_regular_file(root_ / FileOf(link, name), error);
}

// Finds the asset that a field names, in steps: the type must have a link, the file must exist,
// and the link's find must deliver it. A list is treated more mildly: a missing file is reported
// but still returns true with `out` untouched, and a null from find also returns true. So for a
// list entry, true does not promise an asset.
bool ContentReader::Resolve(std::type_index type, const std::string& name, const std::string& field,
                            bool inList, std::shared_ptr<void>& out) {
    const ContentLinks::Link* link = links_ != nullptr ? links_->Find(type) : nullptr;
    if (link == nullptr) {
        Problem(field, "names an asset of a kind that this file cannot name");
        return false;
    }
    if (!links_->Exists(*link, name)) {
        std::string problem = "names " + link->what + " " + Quote(name) + ", but " +
                              ContentLinks::FileOf(*link, name) + " does not exist";
        if (inList) {
            LeftOut(field, std::move(problem));
            return true;
        }
        Problem(field, std::move(problem));
        return false;
    }
    out = link->find(name);
    if (out == nullptr && !inList) {
        Refuse();
        return false;
    }
    return true;
}

std::string ContentReader::Join(const std::string& path, std::string_view key) {
    // At the top of a document the path is empty, and the key stands alone without a leading dot.
    if (path.empty())
        return std::string(key);
    return path + "." + std::string(key);
}

std::string ContentReader::Quote(std::string_view text) {
    std::string quoted = "\"";
    // Control characters become "?" so that a line break in a name cannot split the message. The
    // cast matters: where char is signed, the bytes of non-ASCII letters are negative and would be
    // replaced as well.
    for (const char c : text)
        quoted += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return quoted + "\"";
}

bool ContentReader::ReadKey(std::string_view key, const std::string& field, int& out) {
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared too: "12a"
    // gives 12 but stops at "a" and is refused. "-3" passes; "+3", " 3" and numbers too big for an
    // int do not.
    if (key.empty() || error != std::errc() || end != key.data() + key.size()) {
        Problem(field, Quote(key) + " is not a whole number");
        return false;
    }
    out = value;
    return true;
}

std::string ContentReader::Index(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

void ContentReader::OnlyKnown(const Json& object, const std::string& path,
                              std::span<const std::string_view> known) {
    // Says nothing about a value of the wrong kind; IsObject is the check that reports that.
    if (!object.is_object())
        return;
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Problem(Join(path, key), "unknown field");
        }
    }
}

// Returns a pointer into `object`, valid only as long as that tree is. A member written as null is
// present, so it is returned and not reported as missing. A value that is not an object counts as
// lacking the key.
const Json* ContentReader::Member(const Json& object, const std::string& path, std::string_view key,
                                  bool required) {
    if (object.is_object()) {
        const auto it = object.find(key);
        if (it != object.end())
            return &*it;
    }
    if (required)
        Problem(Join(path, key), "missing");
    return nullptr;
}

bool ContentReader::IsObject(const Json& value, const std::string& field) {
    // Expected returns false, so the right side both reports the problem and gives the result.
    return value.is_object() || Expected(field, "an object", value);
}

bool ContentReader::IsList(const Json& value, const std::string& field) {
    return value.is_array() || Expected(field, "a list", value);
}

bool ContentReader::Read(const Json& value, const std::string& field, bool& out) {
    if (!value.is_boolean())
        return Expected(field, "true or false", value);
    out = value.get<bool>();
    return true;
}

bool ContentReader::Read(const Json& value, const std::string& field, int& out) {
    if (value.is_number_integer()) {
        // Unsigned values are compared as unsigned first. Read as signed, 18446744073709551615
        // would turn into -1 and pass the range check. A number stored as floating point, such as
        // 3.0, does not get this far.
        const bool inRange = value.is_number_unsigned()
                                 ? value.get<std::uint64_t>() <=
                                       static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                 : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                       value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (inRange) {
            out = static_cast<int>(value.get<std::int64_t>());
            return true;
        }
    }
    return Expected(field, "a 32-bit whole number", value);
}

bool ContentReader::Read(const Json& value, const std::string& field, float& out) {
    if (value.is_number()) {
        const double number = value.get<double>();
        // Checked as a double before the cast, because converting a value outside float's range is
        // undefined. 1e39 is refused; whole numbers are accepted.
        if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
            out = static_cast<float>(number);
            return true;
        }
    }
    return Expected(field, "a number", value);
}

bool ContentReader::Read(const Json& value, const std::string& field, std::string& out) {
    if (!value.is_string())
        return Expected(field, "a text", value);
    out = value.get<std::string>();
    return true;
}

bool ContentReader::Read(const Json& value, const std::string& field, Vector3& out) {
    // Kinds are checked for the whole list first, so a wrong shape gives one message about the
    // field. The loop below can then fail only on range, and names the element, such as
    // "position[1]".
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); })) {
        return Expected(field, "three numbers [x, y, z]", value);
    }
    // Filled aside, so a bad third number does not leave `out` half changed.
    Vector3 read;
    for (int i = 0; i < 3; ++i) {
        if (!Read(value[static_cast<std::size_t>(i)], Index(field, static_cast<std::size_t>(i)),
                  read[i])) {
            return false;
        }
    }
    out = read;
    return true;
}

bool ContentReader::Read(const Json& value, const std::string& field, Quaternion& out) {
    Vector3 degrees;
    // The file gives a rotation as three angles, so a list of four quaternion components is
    // refused by the Vector3 reader.
    if (!Read(value, field, degrees))
        return false;
    out = Quaternion::Euler(degrees);
    return true;
}

bool ContentReader::Read(const Json& value, const std::string& field, Color& out) {
    if (!value.is_array() || value.size() < 3 || value.size() > 4 ||
        !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); })) {
        return Expected(field, "three or four numbers [r, g, b] or [r, g, b, a]", value);
    }
    // Alpha starts at 1, so [0.2, 0.4, 0.6] is opaque. Channels are not clamped: a value above 1
    // passes through.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!Read(value[i], Index(field, i), channels[i]))
            return false;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

bool ContentReader::ReadAssetName(const Json& value, const std::string& field, std::string& out) {
    std::string name;
    if (!Read(value, field, name))
        return false;
    if (std::optional<std::string> problem = AssetNameProblem(name)) {
        Problem(field, std::move(*problem));
        return false;
    }
    out = std::move(name);
    return true;
}

// Returns the reason a name is refused, or nothing when it will do. Refusing a leading dot rules
// out "." and "..", and "ui/logo" fails on its slash, while "logo.v2" passes.
std::optional<std::string> ContentReader::AssetNameProblem(std::string_view name) {
    // Names become load paths: keep them inside their folder.
    const bool plain =
        !name.empty() && name.front() != '.' && std::none_of(name.begin(), name.end(), [](char c) {
            return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
        });
    if (plain)
        return std::nullopt;
    return Quote(name) + " is not an asset name (a plain file name without \"/\")";
}

// Returns false in every case, so a reader can report a wrong kind and fail in one return
// statement.
bool ContentReader::Expected(const std::string& field, std::string_view expected,
                             const Json& found) {
    Problem(field, "expected " + std::string(expected) + ", found " + JsonText::KindName(found));
    return false;
}

}  // namespace Platform
