/*
 * Feeds each file of the corpus folder, as raw bytes, to the check shared with the fuzzer, which
 * answers with an empty text when it has no complaint. An unreadable file ends the test, and an
 * empty folder fails it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../fuzz/SaveLoaderHarness.h"
#include "platform/storage/File.h"

namespace {

// Every stored input of the save loader's fuzzer, replayed in the normal build.
TEST(SaveLoaderCorpus, EveryStoredInputLoadsSafely) {
    const std::filesystem::path corpus =
        std::filesystem::path(VELLICOR_TESTS_DIR) / ".." / "fuzz" / "corpus" / "SaveLoaderFuzz";
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const auto content = Platform::File::ReadAll(entry.path());
        ASSERT_TRUE(content) << entry.path();
        const auto* data = reinterpret_cast<const std::uint8_t*>(content->data());
        EXPECT_EQ(Vellicor::Fuzz::CheckSaveLoader(data, content->size()), "") << entry.path();
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

}  // namespace
