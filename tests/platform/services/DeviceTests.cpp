// The installation identifier: random, kept in the data folder, and mended
// when its file is damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

using Platform::Device;

namespace {

// The identifier as a fresh launch with this data folder finds it.
std::string Launch(const std::filesystem::path& folder) {
    Platform::DataFolder::SetPath(folder);
    Device::ForgetUniqueIdentifier();
    return Device::uniqueIdentifier();
}

}  // namespace

TEST(InstallId, MadeOncePerDataFolderAndKeptThere) {
    Testing::TemporaryFolder first, second;
    const std::string id = Launch(first.path());
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(Launch(first.path()), id);
    EXPECT_EQ(Platform::File::ReadAll(first / Device::kInstallIdFile), id + "\n");
    // Another installation gets another identifier.
    EXPECT_NE(Launch(second.path()), id);
    Platform::DataFolder::ResetPath();
    Device::Reset();
}

TEST(InstallId, AMalformedFileIsReplacedAndAnUnwritableFolderGivesARunOnlyId) {
    Testing::TemporaryFolder folder;
    Testing::LogRecorder log;
    std::ofstream(folder / Device::kInstallIdFile) << "not-an-id\n";
    const std::string id = Launch(folder.path());
    EXPECT_NE(id, "not-an-id");
    EXPECT_EQ(Platform::File::ReadAll(folder / Device::kInstallIdFile), id + "\n");
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 1);

    // No folder to write to: an identifier for this run, and a warning that
    // does not carry it.
    log.Clear();
    const std::string runOnly = Launch(folder / "missing" / "deeper");
    EXPECT_EQ(runOnly.size(), 36u);
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 1);
    EXPECT_FALSE(log.Contains(runOnly));
    Platform::DataFolder::ResetPath();
    Device::Reset();
}
