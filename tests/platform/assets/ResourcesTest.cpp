/*
 * Loads JSON assets from the test fixtures through Resources into small record types declared
 * here. A load path is taken relative to the root folder, without the .json ending, and the
 * record's Fields list decides what the file must hold. Success gives a shared record; failure
 * gives null and leaves the reasons in the error log, which is where the tests look for them. The
 * root is a static setting, so the fixture sets it before each test and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "support/LogRecorder.h"

namespace Sample {

// Unset is the value an Asset starts with, so a kind that was really read can be told from one
// never filled in.
enum class Kind : int { Unset = -1, Small = 0, Large = 1 };

// Must sit in the same namespace as Kind, because it is found through its argument's type. With no
// EnumKind beside it, an unmatched name is reported as "is not a known name".
inline std::span<const Platform::EnumEntry<Kind>> EnumEntries(Kind) {
    static constexpr std::array<Platform::EnumEntry<Kind>, 3> kEntries{
        {{Kind::Unset, "Unset"}, {Kind::Small, "Small"}, {Kind::Large, "Large"}}};
    return kEntries;
}

struct Part {
    float weight = 0;
    // Nested problems are reported with the full path from the asset, such as parts[1].weight.
    static void Fields(auto& self, auto& visit) { visit("weight", self.weight); }
};

struct Asset {
    std::string label;
    int size = 0;
    Kind kind = Kind::Unset;
    std::vector<Part> parts;
    static void Fields(auto& self, auto& visit) {
        visit("label", self.label);
        visit("size", self.size);
        visit("kind", self.kind);
        visit("parts", self.parts);
    }
};

}  // namespace Sample

namespace {

using Platform::LogLevel;
using Platform::Resources;

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Resources::SetRoot(std::string(VELLICOR_TESTS_DIR) + "/fixtures/assets");
    }
    void TearDown() override { Resources::SetRoot({}); }
    // The fixture object is made anew for each test, so every test starts with an empty record of
    // the log.
    Testing::LogRecorder log;
};

TEST_F(ResourcesTest, LoadsATypedRecordByPathAndSharesIt) {
    const auto asset = Resources::Load<Sample::Asset>("Good Sample");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->label, "first");
    EXPECT_EQ(asset->size, 3);
    EXPECT_EQ(asset->kind, Sample::Kind::Large);
    ASSERT_EQ(asset->parts.size(), 2u);
    EXPECT_EQ(asset->parts[1].weight, 2.0f);
    // Compares pointers, not contents: a second load of the path while `asset` is held gives the
    // same object.
    EXPECT_EQ(Resources::Load<Sample::Asset>("Good Sample"), asset);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.AllText();
}

TEST_F(ResourcesTest, RefusesBadContentNamingFileFieldAndExpectation) {
    struct Case {
        const char* path;
        std::vector<std::string> mentions;
    };
    // "Missing Field" expects two problems from one file, so reading goes on after the first.
    // "../assets/Good Sample" would lead back to a file that loads well, which shows that the path
    // is refused for its form and not because nothing is there.
    const Case cases[] = {
        {"Nowhere", {"Nowhere.json"}},
        {"Broken", {"Broken.json", "JSON"}},
        {"Missing Field",
         {"Missing Field.json: size: missing", "Missing Field.json: parts[1].weight: missing"}},
        {"Wrong Kind",
         {"Wrong Kind.json: size: expected a 32-bit whole number, found a text",
          "Wrong Kind.json: kind: \"Huge\" is not a known name"}},
        // Authored content names its enumerations and has no member the record lacks.
        {"Unknown Field",
         {"Unknown Field.json: kind: expected a name, found an integer",
          "Unknown Field.json: colour: unknown field",
          "Unknown Field.json: parts[0].wieght: unknown field"}},
        {"../assets/Good Sample", {"not a load path"}},
        {"/etc/passwd", {"not a load path"}},
    };
    for (const Case& c : cases) {
        // Without this, errors logged for an earlier case could satisfy the search for this one.
        log.Clear();
        EXPECT_EQ(Resources::Load<Sample::Asset>(c.path), nullptr) << c.path;
        const std::string errors = log.Text(LogLevel::Error);
        for (const std::string& mention : c.mentions) {
            EXPECT_NE(errors.find(mention), std::string::npos) << c.path << ":\n" << errors;
        }
    }
}

TEST_F(ResourcesTest, LoadsAFolderInNameOrderLeavingOutBadFiles) {
    const auto assets = Resources::LoadAll<Sample::Asset>("Samples");
    // One bad file does not fail the folder: c.json is left out with a single error, and the
    // others come back sorted by name, since a directory listing promises no order.
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0]->label, "a");
    EXPECT_EQ(assets[1]->label, "b");
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.AllText();
    EXPECT_NE(log.Text(LogLevel::Error).find("c.json"), std::string::npos);
}

}  // namespace
