// The analytics fan-out: every event to every back end that is ready.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/AnalyticsSink.h"
#include "services/AnalyticTriggerer.h"
#include "services/AnalyticsManager.h"
#include "support/TemporaryFolder.h"

using Platform::AnalyticsRecorder;
using Vellicor::AnalyticsManager;

namespace {

// Back ends as a fresh process finds them.
class Analytics : public ::testing::Test {
  protected:
    void SetUp() override {
        AnalyticsManager::isInitializedAnalyticsSdk = false;
        AnalyticsManager::isInitializedSocialSdk = false;
        Platform::MobileAnalyticsService::Reset();
        Platform::SocialAppEvents::Reset();
        Platform::MainThreadQueue::Clear();
        Platform::AnalyticsSink::SetCurrent(&recorder);
    }
    void TearDown() override { Platform::AnalyticsSink::SetCurrent(nullptr); }
    AnalyticsRecorder recorder;
};

}  // namespace

TEST_F(Analytics, EventsBeforeTheBackEndsAreReadyReachOnlyTheEngine) {
    AnalyticsManager::LogEvent("___Analytics_Initialized___");
    AnalyticsManager::LogEvent("Button_Pressed____Settings");
    EXPECT_EQ(recorder.Names("engine"), (std::vector<std::string>{"___Analytics_Initialized___",
                                                                  "Button_Pressed____Settings"}));
    EXPECT_TRUE(recorder.Names("mobile").empty());
    EXPECT_TRUE(recorder.Names("social").empty());

    // Both checks started above complete, and each configures the service and
    // reports the start of the game.
    Platform::MainThreadQueue::RunPending();
    EXPECT_TRUE(AnalyticsManager::isInitializedAnalyticsSdk);
    EXPECT_TRUE(AnalyticsManager::isInitializedSocialSdk);
    EXPECT_EQ(recorder.Names("mobile"), (std::vector<std::string>{"Game_Started", "Game_Started"}));
    EXPECT_EQ(Platform::MobileAnalyticsService::UserProperty("sign_up_method"), "Google");

    recorder.records.clear();
    AnalyticsManager::LogEvent("Button_Pressed____Play");
    for (const char* backend : {"mobile", "engine", "social"}) {
        EXPECT_EQ(recorder.Names(backend), std::vector<std::string>{"Button_Pressed____Play"})
            << backend;
    }
    EXPECT_EQ(recorder.records.back().valueToSum, 1.0);
}

TEST_F(Analytics, UnavailableDependenciesLogAnErrorAndEveryEventTriesAgain) {
    Platform::MobileAnalyticsService::SetDependencyStatus(2);
    Platform::SocialAppEvents::SetInitializable(false);
    AnalyticsManager::LogEvent("a");
    AnalyticsManager::LogEvent("b");
    Platform::MainThreadQueue::RunPending();
    EXPECT_EQ(Platform::MobileAnalyticsService::dependencyChecks(), 2);
    EXPECT_FALSE(AnalyticsManager::isInitializedAnalyticsSdk);
    EXPECT_FALSE(AnalyticsManager::isInitializedSocialSdk);
    EXPECT_EQ(recorder.Names("engine"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Analytics, AFailingBackEndStopsNeitherTheOthersNorTheCaller) {
    AnalyticsManager::LogEvent("warm up");
    Platform::MainThreadQueue::RunPending();
    recorder.records.clear();
    for (const char* failing : {"mobile", "engine", "social"}) {
        recorder.failingBackend = failing;
        EXPECT_NO_THROW(AnalyticsManager::LogEvent("Game_Pause"));
    }
    // Each back end missed exactly the one event sent while it failed.
    for (const char* backend : {"mobile", "engine", "social"}) {
        EXPECT_EQ(recorder.Names(backend).size(), 2u) << backend;
    }
}

TEST_F(Analytics, TheGameWritesOneJsonLineLogPerBackEnd) {
    Testing::TemporaryFolder folder;
    Platform::JsonLinesAnalyticsSink files(folder.path());
    Platform::AnalyticsSink::SetCurrent(&files);
    AnalyticsManager::LogEvent("first");
    Platform::MainThreadQueue::RunPending();
    AnalyticsManager::LogEvent("Say \"hi\"");
    for (const char* backend : {"mobile", "engine", "social"}) {
        std::ifstream in(files.PathOf(backend));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("\"event\":\"Say \\\"hi\\\"\""), std::string::npos) << backend;
    }
}

TEST(AnalyticTriggerer, LevelsAreWrittenWithFourDigits) {
    const std::pair<int, const char*> cases[] = {{0, "0000"},     {7, "0007"},   {70, "0070"},
                                                 {100, "0100"},   {999, "0999"}, {1000, "1000"},
                                                 {12345, "12345"}};
    for (const auto& [level, text] : cases) {
        EXPECT_EQ(Vellicor::AnalyticTriggerer::GetSortedString(level), text);
    }
}
