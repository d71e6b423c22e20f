/*
 * Checks the file operations on real files: whole-file replacement, reading with a size limit,
 * appending, existence checks and moves. Failures that are hard to provoke come from a fault hook,
 * called with each step of a write, which makes that step fail by returning true. The hook is
 * shared by the whole process, so it is cleared before files are written normally again and once
 * more after each replacement test. Operations that fail put the cause in an optional reason
 * string.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "platform/storage/File.h"
#include "support/TemporaryFolder.h"

namespace {

using Platform::File;
using Platform::FileStep;

// The hook is cleared in TearDown because a failed ASSERT leaves the test body early, and a hook
// left behind would make writes in later tests fail.
class FileReplace : public ::testing::Test {
  protected:
    void TearDown() override { File::SetFaultHook({}); }

    // Names in the folder other than the target itself.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path() != target)
                names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Must stay declared before target, whose initialiser uses it: members are initialised in the
    // order of their declaration.
    Testing::TemporaryFolder folder;
    std::filesystem::path target = folder / "save.dat";
};

TEST_F(FileReplace, CreatesThenReplacesTheWholeFile) {
    // The first text is longer than the second, so overwriting in place without truncating would
    // leave its tail behind and show up in the comparison.
    ASSERT_TRUE(File::WriteAllAtomic(target, "first version, rather long"));
    ASSERT_TRUE(File::WriteAllAtomic(target, "second"));
    EXPECT_EQ(File::ReadAll(target), "second");
    EXPECT_TRUE(Leftovers().empty());
    // Exactly 0600: the mask with perms::all keeps the permission bits, and any group or other bit
    // would break the equality.
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(FileReplace, AFailedStepLeavesTheOldFileWhole) {
    for (FileStep failing : {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        // Written with no hook set, so each round starts from the same whole file whatever the
        // round before did.
        ASSERT_TRUE(File::WriteAllAtomic(target, "old content"));
        File::SetFaultHook([failing](FileStep step) { return step == failing; });
        std::string reason;
        EXPECT_FALSE(File::WriteAllAtomic(target, "new content", &reason));
        // Cleared at once, because the next round's first write has to succeed.
        File::SetFaultHook({});
        EXPECT_NE(reason.find(target.string()), std::string::npos) << reason;
        EXPECT_EQ(File::ReadAll(target), "old content") << static_cast<int>(failing);
        EXPECT_TRUE(Leftovers().empty()) << static_cast<int>(failing);
    }
}

TEST_F(FileReplace, AFailedFolderSyncStillLeavesTheNewFile) {
    ASSERT_TRUE(File::WriteAllAtomic(target, "old content"));
    File::SetFaultHook([](FileStep step) { return step == FileStep::FolderSync; });
    std::string reason;
    // The folder sync comes after the rename, when the new content is already in place. The call
    // therefore succeeds, and the filled reason is the only sign that the sync failed.
    EXPECT_TRUE(File::WriteAllAtomic(target, "new content", &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(File::ReadAll(target), "new content");
}

TEST_F(FileReplace, FailsInAFolderThatDoesNotExist) {
    std::string reason;
    EXPECT_FALSE(File::WriteAllAtomic(folder / "missing" / "save.dat", "x", &reason));
    EXPECT_FALSE(reason.empty());
}

TEST_F(FileReplace, RemovesOnlyItsOwnStaleTemporaries) {
    ASSERT_TRUE(File::WriteAllAtomic(target, "content"));
    // The first name has the form of a temporary of save.dat: a dot, the file's name, ".tmp-" and
    // a suffix. The second belongs to another target and the third is an ordinary file, so both
    // must stay.
    for (const char* name : {".save.dat.tmp-a1B2c3", ".other.dat.tmp-a1B2c3", "notes.txt"}) {
        ASSERT_TRUE(File::WriteAllAtomic(folder / name, "x"));
    }
    File::RemoveStaleTemporaries(target);
    std::vector<std::string> left = Leftovers();
    // A directory iterator gives names in no fixed order, so they are sorted before the
    // comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".other.dat.tmp-a1B2c3", "notes.txt"}));
}

TEST(FileRead, RefusesMissingAndOversizedFiles) {
    Testing::TemporaryFolder folder;
    std::string reason;
    EXPECT_FALSE(File::ReadAll(folder / "none", &reason));
    EXPECT_NE(reason.find("none"), std::string::npos);
    ASSERT_TRUE(File::WriteAllAtomic(folder / "big", std::string(1000, 'x')));
    // The limit is inclusive: 1000 bytes are refused under a limit of 999 and read under a limit
    // of 1000.
    EXPECT_FALSE(File::ReadAll(folder / "big", &reason, 999));
    EXPECT_EQ(File::ReadAll(folder / "big", &reason, 1000)->size(), 1000u);
    EXPECT_EQ(File::ReadAll(folder / "big")->size(), 1000u);
}

// A FIFO put where a file should be would hold the reader until something
// writes to it, and a device may never end: both are refused at once, by name.
TEST(FileRead, RefusesWhatIsNotARegularFileWithoutWaitingOnIt) {
    Testing::TemporaryFolder folder;
    const std::filesystem::path fifo = folder / "script.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& path :
         {fifo, std::filesystem::path("/dev/zero"), folder.path()}) {
        // Read on another thread so that a call that blocks fails the test rather than hanging it.
        // The path is captured by reference, which holds because read.get() below waits for the
        // thread before the loop moves on.
        auto read = std::async(std::launch::async, [&path] {
            std::string reason;
            const bool refused = !File::ReadAll(path, &reason);
            return std::pair{refused, reason};
        });
        const bool done = read.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        if (!done) {
            // Lets a reader stuck in the FIFO's open go, so the test can end.
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            // With O_NONBLOCK, opening a FIFO for writing fails at once when no reader has it
            // open, so this attempt cannot block in its turn.
            if (writer >= 0)
                ::close(writer);
        }
        EXPECT_TRUE(done) << path << " was waited on";
        const auto [refused, reason] = read.get();
        EXPECT_TRUE(refused) << path;
        EXPECT_EQ(reason, path.string() + " is not a regular file");
    }
}

TEST(FileAppend, CreatesAnOwnerOnlyFileAndAddsAtItsEnd) {
    Testing::TemporaryFolder folder;
    // Under 022 a file created with mode 0666 would end up as 0644, so the owner-only mode checked
    // below must come from Append itself. The mask belongs to the process and is put back after
    // the writes.
    const mode_t mask = ::umask(022);  // what a shell usually gives
    const std::filesystem::path log = folder / "analytics-engine.jsonl";
    EXPECT_TRUE(File::Append(log, "one\n"));
    EXPECT_TRUE(File::Append(log, "two\n"));
    ::umask(mask);
    EXPECT_EQ(File::ReadAll(log), "one\ntwo\n");
    EXPECT_EQ(std::filesystem::status(log).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const std::filesystem::path fifo = folder / "analytics-mobile.jsonl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string reason;
    // Nothing reads this FIFO, so an ordinary open for writing would wait for a reader; Append has
    // to fail instead and name the path.
    EXPECT_FALSE(File::Append(fifo, "x\n", &reason));
    EXPECT_NE(reason.find(fifo.string()), std::string::npos) << reason;
}

TEST(FileExists, TellsAbsenceApartFromNotKnowing) {
    Testing::TemporaryFolder folder;
    ASSERT_TRUE(File::WriteAllAtomic(folder / "here", "x"));
    // The result has three states. An empty optional equals neither true nor false, so these two
    // checks also prove that the lookup itself worked.
    EXPECT_EQ(File::CheckExists(folder / "here"), true);
    EXPECT_EQ(File::CheckExists(folder / "absent"), false);
    // A name longer than the system allows cannot be looked up at all.
    std::string reason;
    // Common file systems allow 255 bytes in a name, so 300 makes the lookup fail without saying
    // whether the file is there.
    EXPECT_EQ(File::CheckExists(folder / std::string(300, 'n'), &reason), std::nullopt);
    EXPECT_NE(reason.find("nnnn"), std::string::npos) << reason;
}

TEST(FileMove, NeverReplacesWhatIsAlreadyThere) {
    Testing::TemporaryFolder folder;
    ASSERT_TRUE(File::WriteAllAtomic(folder / "a", "A"));
    ASSERT_TRUE(File::WriteAllAtomic(folder / "b", "B"));
    // A plain rename would replace b here, so both files are read afterwards to show that the
    // refused move touched neither.
    EXPECT_FALSE(File::MoveNoReplace(folder / "a", folder / "b"));
    EXPECT_EQ(File::ReadAll(folder / "a"), "A");
    EXPECT_EQ(File::ReadAll(folder / "b"), "B");
    EXPECT_TRUE(File::MoveNoReplace(folder / "a", folder / "c"));
    EXPECT_FALSE(File::Exists(folder / "a"));
    EXPECT_EQ(File::ReadAll(folder / "c"), "A");
}

}  // namespace
