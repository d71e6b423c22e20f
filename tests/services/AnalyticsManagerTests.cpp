// The analytics fan-out: every event to every back end that is ready.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "flow/GameState.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "services/AnalyticTriggerer.h"
#include "services/AnalyticsManager.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

using Platform::AnalyticsRecorder;
using Vellicor::AnalyticsManager;

namespace {

// Back ends as a fresh process finds them.
class Analytics : public ::testing::Test {
  protected:
    // The ready flags, the services and the queue are static and outlive a test, so each is put
    // back by hand; otherwise an earlier test's finished start would make the back ends ready at
    // once.
    void SetUp() override {
        AnalyticsManager::isInitializedAnalyticsSdk = false;
        AnalyticsManager::isInitializedSocialSdk = false;
        Platform::MobileAnalyticsService::Reset();
        Platform::SocialAppEvents::Reset();
        Platform::MainThreadQueue::Clear();
        Platform::AnalyticsSink::SetCurrent(&recorder);
        Platform::DataFolder::SetPath(folder.path());
        // Follows SetPath so that the next identifier comes from this test's folder and not from
        // one remembered earlier.
        Platform::Device::ForgetUniqueIdentifier();
    }
    void TearDown() override {
        // The sink is held by pointer and the recorder dies with the fixture, so it is detached
        // first. Tests that install a local sink rely on this too.
        Platform::AnalyticsSink::SetCurrent(nullptr);
        Platform::DataFolder::ResetPath();
        Platform::Device::ForgetUniqueIdentifier();
    }
    Testing::TemporaryFolder folder;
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
    // One check per event: a check under way does not hold back the next event from starting
    // another.
    EXPECT_EQ(Platform::MobileAnalyticsService::dependencyChecks(), 2);

    // Both checks started above complete, and each configures the service and
    // reports the start of the game.
    Platform::MainThreadQueue::RunPending();
    EXPECT_TRUE(AnalyticsManager::isInitializedAnalyticsSdk);
    EXPECT_TRUE(AnalyticsManager::isInitializedSocialSdk);
    EXPECT_EQ(recorder.Names("mobile"), (std::vector<std::string>{"Game_Started", "Game_Started"}));
    EXPECT_EQ(Platform::MobileAnalyticsService::UserProperty("sign_up_method"), "Google");

    // Drops the start-up events, so each back end must show exactly the one event sent next.
    recorder.records.clear();
    AnalyticsManager::LogEvent("Button_Pressed____Play");
    for (const char* backend : {"mobile", "engine", "social"}) {
        EXPECT_EQ(recorder.Names(backend), std::vector<std::string>{"Button_Pressed____Play"})
            << backend;
    }
    // Looks at the last record written, so it depends on the order in which the back ends are
    // served.
    EXPECT_EQ(recorder.records.back().valueToSum, 1.0);
}

TEST_F(Analytics, UnavailableDependenciesLogAnErrorAndEveryEventTriesAgain) {
    // Both back ends are made to fail, each in its own way, so neither flag may be set once the
    // queue has run.
    Platform::MobileAnalyticsService::SetDependencyStatus(2);
    Platform::SocialAppEvents::SetInitializable(false);
    AnalyticsManager::LogEvent("a");
    AnalyticsManager::LogEvent("b");
    Platform::MainThreadQueue::RunPending();
    EXPECT_EQ(Platform::MobileAnalyticsService::dependencyChecks(), 2);
    EXPECT_FALSE(AnalyticsManager::isInitializedAnalyticsSdk);
    EXPECT_FALSE(AnalyticsManager::isInitializedSocialSdk);
    // The engine needs no start-up, so it gets both events although the others never become ready.
    EXPECT_EQ(recorder.Names("engine"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Analytics, AFailingBackEndStopsNeitherTheOthersNorTheCaller) {
    // Makes the mobile and social back ends ready; without it they would receive nothing in any
    // round, failing or not.
    AnalyticsManager::LogEvent("warm up");
    Platform::MainThreadQueue::RunPending();
    recorder.records.clear();
    for (const char* failing : {"mobile", "engine", "social"}) {
        recorder.failingBackend = failing;
        EXPECT_NO_THROW(AnalyticsManager::LogEvent("Game_Pause"));
    }
    // Each back end missed exactly the one event sent while it failed.
    for (const char* backend : {"mobile", "engine", "social"}) {
        // Three rounds less the one in which this back end failed leaves two.
        EXPECT_EQ(recorder.Names(backend).size(), 2u) << backend;
    }
}

TEST_F(Analytics, TheGameWritesOneJsonLineLogPerBackEnd) {
    // Hides the fixture's folder, so the log files land apart from the install identifier.
    Testing::TemporaryFolder folder;
    Platform::JsonLinesAnalyticsSink files(folder.path());
    Platform::AnalyticsSink::SetCurrent(&files);
    AnalyticsManager::LogEvent("first");
    Platform::MainThreadQueue::RunPending();
    // The quotes test the escaping: in the file each must be preceded by a backslash to keep the
    // line valid JSON.
    AnalyticsManager::LogEvent("Say \"hi\"");
    for (const char* backend : {"mobile", "engine", "social"}) {
        // The sink is still open here, so a line has to be readable in the file as soon as
        // LogEvent returns. A missing file reads as empty text and fails the search.
        std::ifstream in(files.PathOf(backend));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("\"event\":\"Say \\\"hi\\\"\""), std::string::npos) << backend;
    }
}

TEST(AnalyticTriggerer, LevelsAreWrittenWithFourDigitsAndReportedUpTo70ThenEveryFifth) {
    // The rows sit on both sides of each rule: 70 is the last level reported without a gap, 71 to
    // 74 are skipped and 75 is the next multiple of five. 12345 shows that longer numbers are
    // padded no further and not cut.
    const struct {
        int level;
        const char* text;
        bool reported;
    } cases[] = {
        {0, "0000", true},   {7, "0007", true},    {70, "0070", true},   {71, "0071", false},
        {72, "0072", false}, {73, "0073", false},  {74, "0074", false},  {75, "0075", true},
        {100, "0100", true}, {999, "0999", false}, {1000, "1000", true}, {12345, "12345", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Vellicor::AnalyticTriggerer::GetSortedString(c.level), c.text);
        EXPECT_EQ(Vellicor::IsLevelEventSent(c.level), c.reported) << c.level;
    }
}

TEST_F(Analytics, TheParameterFormsGoToTheMobileAndEngineServicesOnly) {
    AnalyticsManager::LogEvent("Score", "points", 12);
    EXPECT_TRUE(recorder.Names("mobile").empty());  // not ready: it starts the check instead
    EXPECT_EQ(Platform::MobileAnalyticsService::dependencyChecks(), 1);
    Platform::MainThreadQueue::RunPending();
    recorder.records.clear();

    AnalyticsManager::LogEvent("Distance", "metres", 2.5);
    AnalyticsManager::LogEvent("Score", "points", 12);
    // Two events to two back ends. Records 0 and 1 belong to Distance, 2 and 3 to Score, with the
    // engine second in each pair.
    ASSERT_EQ(recorder.records.size(), 4u);
    for (const auto& r : recorder.records)
        EXPECT_NE(r.backend, "social");
    EXPECT_EQ(recorder.records[0].parameterName, "metres");
    EXPECT_EQ(recorder.records[0].parameterValue, 2.5);
    EXPECT_EQ(recorder.records[3].backend, "engine");
    EXPECT_EQ(recorder.records[3].parameterName, "points");
    // The integer 12 arrives as a floating-point value, like the 2.5 above.
    EXPECT_EQ(recorder.records[3].parameterValue, 12.0);
}

TEST_F(Analytics, TheUserIdIsThisInstallationsRandomIdAndNeverReachesALog) {
    // Set up before the first event so that it also hears what is logged during start-up, when the
    // user id is handed over.
    Testing::LogRecorder log;
    // Uses the fixture's own folder on purpose: the event logs then lie beside the identifier's
    // file and one directory walk covers them all.
    Platform::JsonLinesAnalyticsSink files(folder.path());
    Platform::AnalyticsSink::SetCurrent(&files);
    AnalyticsManager::LogEvent("first");
    Platform::MainThreadQueue::RunPending();
    AnalyticsManager::LogEvent("second");

    const std::string id = Platform::MobileAnalyticsService::userId();
    // The form of a random version 4 UUID: the third group starts with 4 and the fourth with 8, 9,
    // a or b.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(id, Platform::Device::uniqueIdentifier());
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // The one file that has to hold the id, since it is where the installation keeps it.
        if (entry.path().filename() == Platform::Device::kInstallIdFile)
            continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find(id), std::string::npos) << entry.path();
    }
    EXPECT_FALSE(log.Contains(id));
}
