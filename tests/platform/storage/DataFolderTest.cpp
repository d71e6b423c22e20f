/*
 * Checks where the data folder is looked for, that an explicit path overrides the environment, and
 * how missing folders are created and synced. The path, the environment variables and File's fault
 * hook belong to the whole process, so a test has to put back what it changes or later tests would
 * see it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace {

using Platform::DataFolder;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    // The old value is copied at once, because setenv may invalidate the pointer getenv returned.
    // A null value removes the variable for the scope.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    // Held as a pointer and used again in the destructor, so the name must outlive this object;
    // the tests pass string literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, FollowsTheDesktopConvention) {
    // A path set earlier would win over the environment variables tried below.
    DataFolder::ResetPath();
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DataFolder::Path(), "/data/xdg/vellicor");
    }
    {
        // A relative XDG_DATA_HOME is ignored, and the path falls back to the one under HOME.
        ScopedEnv relative("XDG_DATA_HOME", "relative/xdg");
        EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/vellicor");
    }
    ScopedEnv none("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/vellicor");
}

TEST(DataFolder, AnExplicitFolderWinsAndIsCreated) {
    Testing::TemporaryFolder folder;
    DataFolder::SetPath(folder / "nested" / "data");
    EXPECT_EQ(DataFolder::Path(), folder / "nested" / "data");
    EXPECT_TRUE(DataFolder::EnsureExists());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "nested" / "data"));
    DataFolder::ResetPath();
    EXPECT_NE(DataFolder::Path(), folder / "nested" / "data");
}

// Each new folder's entry lives in the folder above it, which must be synced
// for the new one to survive a crash.
TEST(DataFolder, CreatingItSyncsTheFolderAboveEachNewOne) {
    Testing::TemporaryFolder folder;
    int syncs = 0;
    bool fail = false;
    Platform::File::SetFaultHook([&](Platform::FileStep step) {
        // The hook runs for other steps too, so only folder syncs are counted; returning true
        // makes the step fail.
        syncs += step == Platform::FileStep::FolderSync;
        return fail && step == Platform::FileStep::FolderSync;
    });
    DataFolder::SetPath(folder / "nested" / "data");
    EXPECT_TRUE(DataFolder::EnsureExists());
    // Two folders are new: "nested" needs a sync of the temporary folder, and "data" a sync of
    // "nested".
    EXPECT_EQ(syncs, 2);
    EXPECT_TRUE(DataFolder::EnsureExists());
    EXPECT_EQ(syncs, 2) << "a folder already there is left alone";

    Testing::LogRecorder log;
    fail = true;
    DataFolder::SetPath(folder / "other");
    EXPECT_FALSE(DataFolder::EnsureExists()) << "a folder that may vanish is no data folder";
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1) << log.AllText();
    // The hook refers to the locals syncs and fail, so it must be gone before they are. The checks
    // above use EXPECT, which carries on after a failure and still reaches this line.
    Platform::File::SetFaultHook({});
    DataFolder::ResetPath();
}

}  // namespace
