// Opening a link where links open (a window): the desktop's opener is started
// with the link as its one argument and no shell between, so nothing in the
// link is run; a stand-in opener on the PATH writes down what it was given.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/app/Application.h"
#include "platform/storage/File.h"
#include "support/TemporaryFolder.h"

using Platform::Application;

namespace {

// PATH with the folder first, for the test's length.
class PathFirst {
  public:
    explicit PathFirst(const std::filesystem::path& folder) {
        const char* path = std::getenv("PATH");
        old_ = path != nullptr ? path : "";
        setenv("PATH", (folder.string() + ":" + old_).c_str(), 1);
    }
    ~PathFirst() { setenv("PATH", old_.c_str(), 1); }

  private:
    std::string old_;
};

}  // namespace

TEST(OpenURL, AWebLinkGoesToTheDesktopsOpenerAsOneArgumentWithNoShell) {
    Testing::TemporaryFolder folder;
    const std::filesystem::path said = folder / "said.txt";
    const std::filesystem::path opener = folder / "xdg-open";
    ASSERT_TRUE(Platform::File::WriteAllAtomic(
        opener, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + said.string() + ".tmp'\nmv '" +
                    said.string() + ".tmp' '" + said.string() + "'\n"));
    ASSERT_EQ(::chmod(opener.c_str(), 0700), 0);
    PathFirst path(folder.path());
    Application::ForgetOpenedLinks();
    Application::SetLinksOpen(true);

    const std::string link = "https://vellicor.example/a b$(touch " + (folder / "ran").string() +
                             ");x";
    Application::OpenURL("file:///etc/passwd");  // logged, and opened by nothing
    // What a shell would run: $(touch${IFS}<file>).
    const std::string web =
        "https://vellicor.example/privacy?x=$(touch${IFS}" + (folder / "ran").string() + ");y=`id`";
    Application::OpenURL(web);
    for (int i = 0; i < 500 && !std::filesystem::exists(said); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Application::SetLinksOpen(false);

    EXPECT_EQ(Platform::File::ReadAll(said), "1|" + web + "|");
    EXPECT_FALSE(std::filesystem::exists(folder / "ran")) << "nothing in the link was run";
    // A space is no part of an address: that one is not even recorded.
    Application::OpenURL(link);
    EXPECT_EQ(Application::openedLinks().size(), 1u);
    Application::ForgetOpenedLinks();
}
