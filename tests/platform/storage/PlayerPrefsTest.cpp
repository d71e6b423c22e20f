// Integer preferences in the data folder: kept across launches, written at
// once, and a damaged file read as none.
#include <gtest/gtest.h>

#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/TemporaryFolder.h"

using Platform::PlayerPrefs;

namespace {

// Each test gets a data folder of its own, so the real preferences are not touched. TearDown runs
// before the fixture's members are destroyed, so the path is reset while the folder object still
// exists.
class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { Platform::DataFolder::SetPath(folder.path()); }
    void TearDown() override { Platform::DataFolder::ResetPath(); }
    Testing::TemporaryFolder folder;
};

}  // namespace

TEST_F(PlayerPrefsTest, AValueIsWrittenAtOnceAndReadBackFromTheFile) {
    EXPECT_FALSE(PlayerPrefs::HasKey("SHOWED_CHARACTER_PANEL"));
    EXPECT_EQ(PlayerPrefs::GetInt("SHOWED_CHARACTER_PANEL"), 0) << "absent reads as 0";
    EXPECT_EQ(PlayerPrefs::GetInt("SHOWED_CHARACTER_PANEL", 7), 7);
    ASSERT_TRUE(PlayerPrefs::SetInt("SHOWED_CHARACTER_PANEL", 1));
    ASSERT_TRUE(PlayerPrefs::SetInt("OTHER", -3));
    // Reads the file behind PlayerPrefs' back, with no save call in between, to prove that SetInt
    // itself wrote it. The keys come out sorted, not in the order they were set.
    const auto text = Platform::File::ReadAll(folder / PlayerPrefs::kFileName);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, R"({"OTHER":-3,"SHOWED_CHARACTER_PANEL":1})");
    EXPECT_EQ(PlayerPrefs::GetInt("SHOWED_CHARACTER_PANEL"), 1);
    EXPECT_TRUE(PlayerPrefs::DeleteKey("OTHER"));
    EXPECT_FALSE(PlayerPrefs::HasKey("OTHER"));
    EXPECT_EQ(PlayerPrefs::GetInt("SHOWED_CHARACTER_PANEL"), 1);
}

TEST_F(PlayerPrefsTest, EachDataFolderHasItsOwn) {
    ASSERT_TRUE(PlayerPrefs::SetInt("A", 5));
    Testing::TemporaryFolder other;
    Platform::DataFolder::SetPath(other.path());
    // Values of the first folder must not linger in memory once the path has changed.
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    Platform::DataFolder::SetPath(folder.path());
    EXPECT_EQ(PlayerPrefs::GetInt("A"), 5);
}

TEST_F(PlayerPrefsTest, ADamagedFileReadsAsNoneAndAWriteReplacesIt) {
    // The three cases are text that is not JSON, JSON that is not an object, and an object in
    // which only C is an integer; 2.5 is refused, not rounded.
    for (const char* damaged : {"not json", "[1, 2]", R"({"A": "five", "B": 2.5, "C": 3})"}) {
        ASSERT_TRUE(Platform::File::WriteAllAtomic(folder / PlayerPrefs::kFileName, damaged));
        EXPECT_FALSE(PlayerPrefs::HasKey("A")) << damaged;
        EXPECT_FALSE(PlayerPrefs::HasKey("B")) << damaged;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("C"), 3) << "what can be read is kept";
    ASSERT_TRUE(PlayerPrefs::SetInt("A", 1));
    EXPECT_EQ(PlayerPrefs::GetInt("A"), 1);
    // The write replaced the damaged entry for A but carried over C, which had been readable.
    EXPECT_EQ(PlayerPrefs::GetInt("C"), 3);
}
