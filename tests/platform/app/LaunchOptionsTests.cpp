/*
 * Builds argument arrays by hand, parses them into LaunchOptions and checks the resulting fields,
 * or the error text when Parse refuses. The arrays hold options only, with no program name in
 * front, and the count passed to Parse must match the array. The last test goes further and
 * applies options to the web request and ad services, whose settings are static and outlive a
 * test. It therefore ends by putting them back, and a test added here that applies settings must
 * do the same.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/LaunchOptions.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/WebRequest.h"

using Platform::LaunchOptions;

TEST(LaunchOptions, ReadsEveryOption) {
    // A value is whatever follows its option, even when it starts with a dash or holds a space:
    // "-7" is the seed and "Amazon AFTMM" is one device model. `--headless` and `--accept-consent`
    // take no value.
    const char* argv[] = {"--headless",   "--frames",   "120",      "--seed",
                          "-7",           "--data-dir", "/tmp/v",   "--device-model",
                          "Amazon AFTMM", "--input",    "play.txt", "--assets",
                          "/tmp/content", "--accept-consent"};
    std::string error;
    // The 14 is the number of array entries, values included. Adding an option above means raising
    // it.
    const auto o = LaunchOptions::Parse(14, argv, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->seed, -7);
    EXPECT_EQ(o->dataDir, "/tmp/v");
    EXPECT_EQ(o->deviceModel, "Amazon AFTMM");
    EXPECT_EQ(o->inputFile, "play.txt");
    EXPECT_EQ(o->assetsDir, "/tmp/content");
    EXPECT_TRUE(o->acceptConsent);
}

TEST(LaunchOptions, MistakesAreRefusedWithAReason) {
    struct Case {
        // A vector rather than a plain array, so each case carries its own count for Parse.
        std::vector<const char*> args;
        const char* reason;
    };
    // An option at the end of the list has no value to take, while an empty string is a value and
    // is refused by the option's own rule. 99999999999 does not fit in 32 bits. A window needs
    // exactly two sizes above zero with one x between: "720x" lacks the height, "0x1280" has a
    // width of zero, and "720x1280x2" has a part too many.
    const Case cases[] = {
        {{"--frames"}, "needs a value"},  {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-2"}, "--frames"}, {{"--seed", "99999999999"}, "--seed"},
        {{"--fast"}, "unknown option"},   {{"--input"}, "needs a value"},
        {{"--input", ""}, "--input"},     {{"--data-dir", ""}, "--data-dir wants a folder"},
        {{"--assets", ""}, "--assets wants a folder"},
        {{"--network", "maybe"}, "--network wants online or offline"},
        {{"--probe-address", "file:///etc/passwd"}, "--probe-address wants an http or https"},
        {{"--window", "720"}, "--window wants"},
        {{"--window", "720x"}, "--window wants"},
        {{"--window", "0x1280"}, "--window wants"},
        {{"--window", "720x1280x2"}, "--window wants"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(static_cast<int>(c.args.size()), c.args.data(), error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(LaunchOptions, TheWindowIsLandscapeUnlessItsSizeIsGiven) {
    std::string error;
    // No arguments at all is a valid launch, and the null array is never read because the count is
    // 0. This yields the defaults, 1280 by 720.
    const auto plain = LaunchOptions::Parse(0, nullptr, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->windowWidth, 1280);
    EXPECT_EQ(plain->windowHeight, 720);
    const char* argv[] = {"--window", "720x1280"};
    const auto portrait = LaunchOptions::Parse(2, argv, error);
    ASSERT_TRUE(portrait) << error;
    EXPECT_EQ(portrait->windowWidth, 720);
    EXPECT_EQ(portrait->windowHeight, 1280);
}

TEST(LaunchOptions, AWindowShowsWarningsAndErrorsUnlessVerbose) {
    using Platform::LogLevel;
    std::string error;
    const auto quiet = LaunchOptions::Parse(0, nullptr, error);
    ASSERT_TRUE(quiet) << error;
    // The argument says whether the run has a window. Only a windowed run is quieter by default;
    // --verbose brings it to Info, the level a headless run has either way.
    EXPECT_EQ(quiet->TerminalLogLevel(true), LogLevel::Warning);
    EXPECT_EQ(quiet->TerminalLogLevel(false), LogLevel::Info) << "headless as before";
    const char* argv[] = {"--verbose"};
    const auto verbose = LaunchOptions::Parse(1, argv, error);
    ASSERT_TRUE(verbose) << error;
    EXPECT_EQ(verbose->TerminalLogLevel(true), LogLevel::Info);
    EXPECT_EQ(verbose->TerminalLogLevel(false), LogLevel::Info);
}

TEST(LaunchOptions, ScreenshotsAndAWindowedRunsLength) {
    // The option may be repeated, and the shots keep their order. Splitting at the first colon
    // lets a file name hold colons: "3:/tmp/a:b.png" is frame 3 and file "/tmp/a:b.png".
    const char* argv[] = {"--screenshot", "120:shot.png", "--screenshot", "3:/tmp/a:b.png"};
    std::string error;
    const auto o = LaunchOptions::Parse(4, argv, error);
    ASSERT_TRUE(o) << error;
    ASSERT_EQ(o->screenshots.size(), 2u);
    EXPECT_EQ(o->screenshots[0].frame, 120);
    EXPECT_EQ(o->screenshots[0].file, "shot.png");
    EXPECT_EQ(o->screenshots[1].file, "/tmp/a:b.png") << "the first colon splits";
    // Asking for a shot at frame 120 does not count as giving the run a length; only --frames sets
    // this.
    EXPECT_FALSE(o->framesGiven);

    // In turn: no colon, a frame below 1, a frame that is no number, and no file name. All four
    // get the message that shows the expected form.
    for (const char* bad : {"shot.png", "0:shot.png", "x:shot.png", "12:"}) {
        const char* args[] = {"--screenshot", bad};
        EXPECT_FALSE(LaunchOptions::Parse(2, args, error)) << bad;
        EXPECT_NE(error.find("FRAME:FILE"), std::string::npos) << error;
    }
    const char* counted[] = {"--frames", "130"};
    EXPECT_TRUE(LaunchOptions::Parse(2, counted, error)->framesGiven);
}

// Without a probe address the connection check asks a stand-in; with one, it
// fetches that address. A window lets the player close ads and opens links.
TEST(LaunchOptions, TheServiceSettingsFollowTheOptions) {
    std::string error;
    const char* offline[] = {"--network", "offline"};
    LaunchOptions::Parse(2, offline, error)->ApplyServiceSettings(false);
    EXPECT_EQ(Platform::WebRequest::mode(), Platform::WebRequest::Mode::Offline);
    // This follows the argument of ApplyServiceSettings, false for a run without a window, and not
    // the network option.
    EXPECT_FALSE(Platform::AdMediationService::playerCloses());

    const char* probe[] = {"--probe-address", "http://127.0.0.1:9/"};
    LaunchOptions::Parse(2, probe, error)->ApplyServiceSettings(true);
    // Giving a probe address is enough to select real requests, with no --network option beside
    // it.
    EXPECT_EQ(Platform::WebRequest::mode(), Platform::WebRequest::Mode::Real);
    EXPECT_EQ(Platform::WebRequest::probeAddress(), "http://127.0.0.1:9/");
    EXPECT_TRUE(Platform::AdMediationService::playerCloses());

    // Default options overwrite what the two calls before left behind: the mode goes from Real to
    // Online and the probe address is emptied.
    LaunchOptions().ApplyServiceSettings(false);
    EXPECT_EQ(Platform::WebRequest::mode(), Platform::WebRequest::Mode::Online);
    EXPECT_EQ(Platform::WebRequest::probeAddress(), "");
    // The settings are shared by the whole process. The windowed call above also turned link
    // opening on, so it is turned off here, or a later test could start the desktop's opener.
    Platform::AdMediationService::Reset();
    Platform::Application::SetLinksOpen(false);
}
