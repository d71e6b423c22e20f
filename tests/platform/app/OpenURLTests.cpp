// Opening a link: only http and https links go anywhere, and while links are
// not opened (tests, headless runs) they are recorded; the store's own schemes
// are logged as "OpenURL: <link>" and not opened.
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "support/LogRecorder.h"

using Platform::Application;

TEST(OpenURL, WebLinksAreRecordedAndOtherSchemesOnlyLogged) {
    Application::ForgetOpenedLinks();
    Testing::LogRecorder log;
    Application::OpenURL("https://www.example.com/privacy");
    Application::OpenURL("market://details?id=com.vellicor.runner");
    Application::OpenURL("amzn://apps/android?p=com.vellicor.runner");
    Application::OpenURL("file:///etc/passwd");
    Application::OpenURL("https://example.com/$(touch /tmp/x); rm -rf ~");
    EXPECT_EQ(Application::openedLinks(),
              std::vector<std::string>{"https://www.example.com/privacy"});
    EXPECT_TRUE(log.Contains("OpenURL: market://details?id=com.vellicor.runner"));
    EXPECT_TRUE(log.Contains("OpenURL: amzn://apps/android?p=com.vellicor.runner"));
    EXPECT_TRUE(log.Contains("OpenURL: file:///etc/passwd"));
    Application::ForgetOpenedLinks();
}
