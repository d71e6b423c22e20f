// The content reader over field lists: optional fields and defaults, keyed
// objects, references to other assets, a record's own rules, and the line of
// every problem.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/ContentReader.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace Sample {

enum class Lane : int { Left = 0, Middle = 1, Right = 2 };

// Found through the type of its argument, whose value is unused, so it must stay in the enum's own
// namespace. The table is static because the returned span only points at it.
inline std::span<const Platform::EnumEntry<Lane>> EnumEntries(Lane) {
    static constexpr std::array<Platform::EnumEntry<Lane>, 3> kEntries{
        {{Lane::Left, "Left"}, {Lane::Middle, "Middle"}, {Lane::Right, "Right"}}};
    return kEntries;
}
// The words used when a name is not in the table, as in "Centre" is not a Lane. It can be left
// out, and the message then says "is not a known name".
constexpr std::string_view EnumKind(Lane) {
    return "a Lane";
}

struct Stop {
    std::string name;
    int minutes = 0;
    // The one list of a Stop's members. Both parameters are deduced, so the same list can serve
    // different visitors and a const or mutable record. A field visited with no third argument
    // must be in the file.
    static void Fields(auto& self, auto& visit) {
        visit("name", self.name);
        visit("minutes", self.minutes);
    }
    static void Check(const Stop& self, Platform::ContentCheck& check) {
        if (self.minutes < 0)
            check.Refuse("minutes", "must not be negative");
    }
};

struct Route {
    std::string title;
    // Starts true so that a field left out can be told from one read as false.
    bool loops = true;
    // Starts at 0 while its default is 1.5, which shows that a default replaces the starting
    // value.
    float speed = 0;
    // Being a std::optional is enough to let this be left out; its visit below passes no
    // Platform::Optional.
    std::optional<Platform::Vector3> marker;
    // The file's keys are texts that are turned into whole numbers, so two spellings of one number
    // collide: "1" and "01" are the same day.
    std::map<int, std::vector<Stop>> stopsByDay;
    Platform::KeyedList<Lane, int> lanes;
    std::vector<std::shared_ptr<const Stop>> named;
    // A lone reference has nothing to fall back on: if the named stop cannot be had, the whole
    // route is refused, unlike an entry of `named`.
    std::shared_ptr<const Stop> first;

    static void Fields(auto& self, auto& visit) {
        visit("title", self.title);
        visit("loops", self.loops, Platform::Optional);
        visit("speed", self.speed, Platform::Default(1.5f));
        visit("marker", self.marker);
        visit("stopsByDay", self.stopsByDay, Platform::Optional);
        visit("lanes", self.lanes, Platform::Optional);
        visit("named", self.named, Platform::Optional);
        visit("first", self.first, Platform::Optional);
    }
};

}  // namespace Sample

namespace {

using Platform::ContentProblem;
using Platform::ContentReader;

// The result of one read. `clean` and `problems` are separate: a missing entry in a list is
// reported yet the read stays clean, and a reference whose loader refuses makes it unclean with no
// line here.
struct Read {
    bool clean = false;
    Sample::Route route;
    std::vector<ContentProblem> problems;
};

// Reads a route from its text, with other stops named from Stops/ in `folder`.
Read ReadRoute(const std::string& text, const std::filesystem::path& folder = {}) {
    Read out;
    const std::optional<Platform::Json> json = Platform::JsonText::Parse(text);
    EXPECT_TRUE(json) << text;
    Platform::ContentLinks links(folder);
    // Stands in for loading a stop. It builds one from the name alone and never opens the file, so
    // the tests only need files that exist. The name "Refused" gives null, as a loader does when
    // it turns its file down.
    links.Add<Sample::Stop>("Stops", "a stop", [](const std::string& name) {
        return name == "Refused" ? nullptr
                                 : std::make_shared<const Sample::Stop>(Sample::Stop{name, 1});
    });
    // Problems are written straight into `out`, so they are kept even when the record is refused.
    // The reader gets the raw text beside the parsed value.
    ContentReader reader("Route.json", out.problems, text, &links);
    out.clean = reader.ReadRecord(*json, "", out.route) && reader.clean();
    return out;
}

// Joins all problems, one to a line, so that a test comparing the whole text also fails on an
// unexpected extra one.
std::string Lines(const std::vector<ContentProblem>& problems) {
    std::ostringstream out;
    for (const auto& problem : problems)
        out << problem << '\n';
    return out.str();
}

TEST(ContentReader, OptionalFieldsKeepTheirValueOrTakeTheirDefault) {
    Testing::LogRecorder log;
    const Read plain = ReadRoute(R"({"title": "Short"})");
    ASSERT_TRUE(plain.clean) << Lines(plain.problems);
    EXPECT_TRUE(plain.route.loops) << "left out: the value the record starts with";
    EXPECT_EQ(plain.route.speed, 1.5f) << "left out: the default";
    EXPECT_FALSE(plain.route.marker);

    const Read full =
        ReadRoute(R"({"title": "Long", "loops": false, "speed": 3, "marker": [1, 2, 3],
        "stopsByDay": {"2": [{"name": "B", "minutes": 4}], "1": [{"name": "A", "minutes": 2}]},
        "lanes": {"Right": 3, "Left": 1}})");
    ASSERT_TRUE(full.clean) << Lines(full.problems);
    EXPECT_FALSE(full.route.loops);
    // The file holds the integer 3, which is accepted for a float field.
    EXPECT_EQ(full.route.speed, 3.0f);
    EXPECT_EQ(full.route.marker, Platform::Vector3(1, 2, 3));
    ASSERT_EQ(full.route.stopsByDay.size(), 2u);
    // Day 2 comes first in the file, yet begin() is day 1.
    EXPECT_EQ(full.route.stopsByDay.begin()->second.at(0).name, "A") << "a map orders its keys";
    ASSERT_EQ(full.route.lanes.size(), 2u);
    EXPECT_EQ(full.route.lanes[0].first, Sample::Lane::Right)
        << "a keyed list keeps the file's order";
}

TEST(ContentReader, ReferencesInAListLeaveOutWhatIsMissing) {
    Testing::LogRecorder log;
    Testing::TemporaryFolder folder;
    // The files hold only "{}", which lacks a stop's required fields. That is enough, as the
    // loader in ReadRoute does not read them.
    std::filesystem::create_directories(folder / "Stops");
    for (const char* name : {"Here", "Refused"})
        std::ofstream(folder / "Stops" / (std::string(name) + ".json")) << "{}";

    // "Gone" has no file and is reported by its place in the list. "Refused" has a file but its
    // loader gives null, so it is dropped without a line. Only "Here" remains.
    const Read listed =
        ReadRoute(R"({"title": "T", "named": ["Here", "Gone", "Refused"]})", folder.path());
    EXPECT_TRUE(listed.clean) << "an entry that cannot be had is left out, the rest is used";
    ASSERT_EQ(listed.route.named.size(), 1u);
    EXPECT_EQ(listed.route.named[0]->name, "Here");
    EXPECT_EQ(Lines(listed.problems),
              "Route.json: named[1]: names a stop \"Gone\", but Stops/Gone.json does not exist "
              "(line 1)\n")
        << "a refused one has its own lines";

    EXPECT_FALSE(ReadRoute(R"({"title": "T", "first": "Gone"})", folder.path()).clean);
    const Read refused = ReadRoute(R"({"title": "T", "first": "Refused"})", folder.path());
    EXPECT_FALSE(refused.clean);
    // The reader adds no line of its own for a refused reference, since reporting is left to
    // whatever loads the stop.
    EXPECT_TRUE(refused.problems.empty()) << Lines(refused.problems);
    EXPECT_TRUE(ReadRoute(R"({"title": "T", "first": "Here"})", folder.path()).clean);
}

TEST(ContentReader, EveryProblemNamesItsFieldAndLine) {
    Testing::LogRecorder log;
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"{\n  \"title\": 7\n}", "Route.json: title: expected a text, found an integer (line 2)"},
        {"{\n  \"loops\": true\n}", "Route.json: title: missing (line 1)"},
        {"{\"title\": \"T\",\n \"tittle\": \"T\"}", "Route.json: tittle: unknown field (line 2)"},
        {"{\"title\": \"T\", \"stopsByDay\": {\n \"1\": [\n  {\"name\": \"A\", \"minutes\": 1},\n"
         "  {\"name\": \"B\",\n   \"minutes\": -1}]}}",
         "Route.json: stopsByDay.1[1].minutes: must not be negative (line 5)"},
        {"{\"title\": \"T\",\n \"stopsByDay\": {\"one\": []}}",
         "Route.json: stopsByDay.one: \"one\" is not a whole number (line 2)"},
        {"{\"title\": \"T\", \"stopsByDay\": {\"1\": [],\n \"01\": []}}",
         "Route.json: stopsByDay.01: key \"01\" appears twice (line 2)"},
        {"{\"title\": \"T\",\n \"lanes\": {\"Centre\": 1}}",
         "Route.json: lanes.Centre: \"Centre\" is not a Lane (line 2)"},
        {"{\"title\": \"a \\\"{[\\\" b\",\n \"marker\": [1, 2]}",
         "Route.json: marker: expected three numbers [x, y, z], found a list (line 2)"},
        {"{\"title\": \"T\", \"stopsByDay\": {\"1\": [\n {\"name\": \"A\"}]}}",
         "Route.json: stopsByDay.1[0].minutes: missing (line 2)"},
    };
    for (const Case& c : cases) {
        const Read read = ReadRoute(c.text);
        EXPECT_FALSE(read.clean) << c.text;
        // Compares the full output, so each text must give exactly this one problem.
        EXPECT_EQ(Lines(read.problems), std::string(c.line) + "\n") << c.text;
    }
}

}  // namespace
