/*
 * Checks the conversion between C++ records and JSON in both directions, using sample types that
 * cover nested records, lists, enumerations, optionals, dates and pointers. A record lists its
 * members in a static Fields function, which the writer and the reader both walk with their own
 * visitor, so one list defines the names and the order. Reading never stops at a bad field: the
 * record keeps a default there, and the report lists fields with unusable values apart from those
 * that are absent.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/storage/JsonReader.h"
#include "platform/storage/JsonWriter.h"

namespace Sample {

// Unset is negative on purpose: it shows how a value below zero is written, while the gap between
// 0 and 10 leaves numbers that name no enumerator.
enum class Colour : int { Unset = -1, Red = 0, Green = 10 };

// The argument's value is unused; its type selects the overload, also for template code that finds
// this function through the enumeration's namespace. The table is static because the returned span
// only points at it.
inline std::span<const Platform::EnumEntry<Colour>> EnumEntries(Colour) {
    static constexpr std::array<Platform::EnumEntry<Colour>, 3> kEntries{
        {{Colour::Unset, "Unset"}, {Colour::Red, "Red"}, {Colour::Green, "Green"}}};
    return kEntries;
}

struct Inner {
    int count = 1;
    bool flag = false;
    // With auto& the same function serves both directions: self is deduced as const for a const
    // record and as mutable for one being filled.
    static void Fields(auto& self, auto& visit) {
        visit("count", self.count);
        visit("flag", self.flag);
    }
};

struct Outer {
    std::optional<std::string> title;
    std::string name = "plain";
    int number = 7;
    float ratio = 0.5f;
    Colour colour = Colour::Unset;
    Platform::DateTime when;
    Inner inner;
    std::vector<Colour> colours;
    std::vector<Inner> inners;
    // Pointers have no JSON form of their own: they are written as null, and a map becomes a list
    // of "$k" and "$v" pairs.
    std::map<Colour, const int*> references;
    const int* reference = nullptr;

    // The order of these calls is the order of the keys in the written JSON, so moving a line
    // changes the output.
    static void Fields(auto& self, auto& visit) {
        visit("title", self.title);
        visit("name", self.name);
        visit("number", self.number);
        visit("ratio", self.ratio);
        visit("colour", self.colour);
        visit("when", self.when);
        visit("inner", self.inner);
        visit("colours", self.colours);
        visit("inners", self.inners);
        visit("references", self.references);
        visit("reference", self.reference);
    }
};

}  // namespace Sample

namespace {

using Platform::Json;
using Platform::JsonReader;
using Platform::JsonWriter;

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

TEST(JsonWriter, WritesFieldsInDeclaredOrderWithTheirEncodings) {
    Sample::Outer outer;
    // The kind goes into the top bits beside the ticks: Utc sets bit 62, so 5000 ticks are written
    // as 2^62 + 5000.
    outer.when = Platform::DateTime{5'000, Platform::DateTimeKind::Utc};
    outer.colours = {Sample::Colour::Green, Sample::Colour::Unset};
    outer.references[Sample::Colour::Red] = &outer.number;
    const Json json = JsonWriter::Write(outer);

    EXPECT_EQ(Keys(json),
              (std::vector<std::string>{"title", "name", "number", "ratio", "colour", "when",
                                        "inner", "colours", "inners", "references", "reference"}));
    EXPECT_TRUE(json["title"].is_null());
    // Enumerations are written as unsigned 64-bit numbers, so Unset, -1, is sign-extended and
    // becomes 2^64 - 1.
    EXPECT_EQ(json["colour"].get<std::uint64_t>(), 18446744073709551615u);
    EXPECT_TRUE(json["colour"].is_number_unsigned());
    EXPECT_EQ(json["when"].get<std::int64_t>(), (std::int64_t{1} << 62) | 5'000);
    EXPECT_EQ(Keys(json["inner"]), (std::vector<std::string>{"count", "flag"}));
    EXPECT_EQ(json["colours"].dump(), "[10,18446744073709551615]");
    // The key Red is written as its number 0. The value is null although the pointer refers to
    // outer.number.
    EXPECT_EQ(json["references"].dump(), R"([{"$k":0,"$v":null}])");
    EXPECT_TRUE(json["reference"].is_null());
}

TEST(JsonReader, ReadsBackWhatTheWriterWrote) {
    Sample::Outer outer;
    outer.title = "named";
    outer.name = "changed";
    outer.number = -123456;
    outer.ratio = 2.25f;
    outer.colour = Sample::Colour::Green;
    outer.when = Platform::DateTime{Platform::DateTime::MaxTicks, Platform::DateTimeKind::Utc};
    outer.inner = {42, true};
    outer.colours = {Sample::Colour::Red, Sample::Colour::Unset};
    outer.inners = {{3, true}, {4, false}};

    Sample::Outer back;
    // Apart from references and reference, each field was given a value other than its default, so
    // a field the reader skipped would differ from what was written.
    const Platform::JsonReadReport report = JsonReader::Read(JsonWriter::Write(outer), back);
    EXPECT_TRUE(report.complete());
    EXPECT_EQ(back.title, "named");
    EXPECT_EQ(back.name, "changed");
    EXPECT_EQ(back.number, -123456);
    EXPECT_EQ(back.ratio, 2.25f);
    EXPECT_EQ(back.colour, Sample::Colour::Green);
    EXPECT_EQ(back.when.ticks, Platform::DateTime::MaxTicks);
    EXPECT_EQ(back.when.kind, Platform::DateTimeKind::Utc);
    EXPECT_EQ(back.inner.count, 42);
    EXPECT_TRUE(back.inner.flag);
    EXPECT_EQ(back.colours, outer.colours);
    ASSERT_EQ(back.inners.size(), 2u);
    EXPECT_EQ(back.inners[1].count, 4);
}

TEST(JsonReader, KeepsOwnValuesForAbsentOrUnusableFields) {
    // Each value misses in its own way: 2147483648 is one more than a 32-bit int holds, 3 is no
    // Colour, and "inner" is a list where an object belongs.
    const Json json = Json::parse(R"({
        "title": 5, "number": 2147483648, "ratio": "half", "colour": 3,
        "when": "today", "inner": [1], "colours": [0, "Green", 99, "Blue"],
        "inners": [{"count": 2}, 7], "reference": 12, "unknown": {"deep": true}
    })");
    Sample::Outer read;
    const Platform::JsonReadReport report = JsonReader::Read(json, read);

    EXPECT_EQ(read.title, std::nullopt);
    EXPECT_EQ(read.name, "plain");
    EXPECT_EQ(read.number, 7);
    EXPECT_EQ(read.ratio, 0.5f);
    // A bad single field keeps its member initialiser, Unset here, whereas a bad element of the
    // list below becomes the zero value, Red.
    EXPECT_EQ(read.colour, Sample::Colour::Unset);
    EXPECT_EQ(read.when.ticks, 0);
    EXPECT_EQ(read.inner.count, 1);
    // Bad list elements take the plain value so that later elements keep their place.
    EXPECT_EQ(read.colours,
              (std::vector<Sample::Colour>{Sample::Colour::Red, Sample::Colour::Green,
                                           Sample::Colour::Red, Sample::Colour::Red}));
    ASSERT_EQ(read.inners.size(), 2u);
    // An object that lacks a field is still used, with the default for the rest; the element 7 is
    // no object, so all of its fields are defaults.
    EXPECT_EQ(read.inners[0].count, 2);
    EXPECT_EQ(read.inners[1].count, 1);

    std::vector<std::string> fields;
    for (const auto& problem : report.problems)
        fields.push_back(problem.field);
    EXPECT_EQ(fields,
              (std::vector<std::string>{"title", "number", "ratio", "colour", "when", "inner",
                                        "colours[2]", "colours[3]", "inners[1]", "reference"}));
    // Absent fields are not problems and have a list of their own, with the path down to the
    // nested field. The key "unknown" turns up in neither list.
    EXPECT_EQ(report.missing, (std::vector<std::string>{"name", "inners[0].flag", "references"}));
    EXPECT_EQ(Platform::JsonReadReport::Describe(report.problems[3]),
              "colour: expected one of Unset Red Green, found an integer");
}

TEST(JsonReader, AcceptsEnumerationsAsSignedNumbersOrNames) {
    Sample::Outer read;
    // Both -1 and 2^64 - 1 must read as Unset: the first is the plain signed value, the second the
    // form the writer produces.
    const Json json = Json::parse(R"({"colour": -1, "colours": ["Green", 18446744073709551615]})");
    const Platform::JsonReadReport report = JsonReader::Read(json, read);
    // Only the problems are checked, since the fields this short document leaves out still count
    // as missing.
    EXPECT_TRUE(report.problems.empty());
    EXPECT_EQ(read.colour, Sample::Colour::Unset);
    EXPECT_EQ(read.colours,
              (std::vector<Sample::Colour>{Sample::Colour::Green, Sample::Colour::Unset}));
}

TEST(JsonReader, ReportsADocumentThatIsNotAnObject) {
    Sample::Outer read;
    // The problem concerns the root, which has no field name, so Describe calls it "the document".
    const Platform::JsonReadReport report = JsonReader::Read(Json::array(), read);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(Platform::JsonReadReport::Describe(report.problems[0]),
              "the document: expected an object, found a list");
}

}  // namespace
