// The developer diagnostics, each carried once by the debug scene: what each
// writes to the log (of the short numbers, which count for years, the first
// thousand), the analytics test event in the engine back end's log,
// and the scene reference's build test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devtools/diagnostics/DiagnosticsScene.h"
#include "devtools/diagnostics/SceneReference.h"
#include "platform/app/SceneManager.h"
#include "platform/core/World.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/storage/File.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

using Platform::LogLevel;

namespace {

// A text shorter than the prefix compares as different, so short lines need no check of their own.
// An empty prefix matches every text, which the default argument of Lines relies on.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The debug scene loaded in a world of its own, its first frame stepped, with
// the log and the analytics back ends' logs recorded from before the load.
class DiagnosticsScene : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the scene loads, so that an event sent while it starts is already caught.
        Platform::AnalyticsSink::SetCurrent(&analytics);
        Platform::SceneManager& scenes = Platform::SceneManager::Of(world);
        scenes.AddToBuild({DevTools::kDiagnosticsSceneName, &DevTools::BuildDiagnosticsScene});
        scenes.Load(DevTools::kDiagnosticsSceneName);
        // Every test therefore starts with one frame behind it, and the frame counts below include
        // it.
        world.Step();
    }
    // Runs before the fixture's members are destroyed, so the current sink never points at one
    // that is gone.
    void TearDown() override { Platform::AnalyticsSink::SetCurrent(nullptr); }

    // The texts of one level's lines that begin with `prefix`, in order.
    std::vector<std::string> Lines(LogLevel level, const std::string& prefix = "") const {
        std::vector<std::string> out;
        for (const auto& line : log.lines()) {
            if (line.level == level && StartsWith(line.text, prefix))
                out.push_back(line.text);
        }
        return out;
    }

    // The order of these members matters: the sink needs the folder's path when it is made, and
    // the world, declared last, is destroyed first, while the log and the sink are still there.
    Testing::LogRecorder log;
    Testing::TemporaryFolder folder;
    Platform::JsonLinesAnalyticsSink analytics{folder.path()};
    Platform::World world;
};

}  // namespace

TEST_F(DiagnosticsScene, TheTextureFormatsAreWarnedOnceEachInOrder) {
    const std::vector<std::string> lines = Lines(LogLevel::Warning);
    // Counts every warning in the log, so a warning from any other part of the scene would fail
    // here. The set below has the same size only if no line comes twice.
    ASSERT_EQ(lines.size(), 53u);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 53u);
    EXPECT_EQ(lines.front(), "(TextureFormat.ARGB32)  False");
    EXPECT_EQ(lines[1], "(TextureFormat.RGBA32)  True");
    EXPECT_EQ(lines[6], "(TextureFormat.ASTC_RGBA_10x10)  False");
    EXPECT_EQ(lines[23], "(DXT1Crunched)  False");
    EXPECT_EQ(lines[43], "(TextureFormat.R8)  True");
    EXPECT_EQ(lines.back(), "(TextureFormat.YUY2)  False");
    for (const char* left : {"RGBA4444", "RGB9e5Float"})
        EXPECT_FALSE(log.Contains(std::string("TextureFormat.") + left + ")")) << left;
}

TEST_F(DiagnosticsScene, TheBoundsCheckerWritesTheCornersThenEveryDegreeUpTo360) {
    // A box 2 x 1 x 1 turned by 45 degrees about y, its centre lifted by a half.
    EXPECT_EQ(Lines(LogLevel::Info, "Min: "), (std::vector<std::string>{"Min: (-0.06, 0.00, 0.94)"}));
    // Turned by 45 degrees, the half sizes 1 and 0.5 reach (1 + 0.5) x 0.7071 = 1.06 along both x
    // and z. About a centre of (1, 0.5, 2) that gives -0.06 to 2.06 in x and 0.94 to 3.06 in z;
    // the height is not changed by the turn.
    EXPECT_EQ(Lines(LogLevel::Info, "Max: "), (std::vector<std::string>{"Max: (2.06, 1.00, 3.06)"}));
    const std::vector<std::string> angles = Lines(LogLevel::Info, "For angle: ");
    // 361 lines, because both 0 and 360 are written.
    ASSERT_EQ(angles.size(), 361u);
    EXPECT_EQ(angles[0], "For angle: (0.00, 0.00, 0.00) x: 0 y: 0 z: 0 w: 1 Quat: (0.00000, "
                         "0.00000, 0.00000, 1.00000)");
    // A quaternion holds half the angle: for 90 degrees x and w are the sine and cosine of 45.
    EXPECT_EQ(angles[90], "For angle: (90.00, 0.00, 0.00) x: 0.70710677 y: 0 z: 0 w: 0.70710677 "
                          "Quat: (0.70711, 0.00000, 0.00000, 0.70711)");
    // A whole turn about x is the same rotation with every sign flipped.
    EXPECT_TRUE(StartsWith(angles[360], "For angle: (360.00, 0.00, 0.00) x: ")) << angles[360];
    // Half of 360 is 180, whose cosine is -1. Only the start of the line and w are checked, since
    // x is a sine that floating point need not bring to exactly 0.
    EXPECT_NE(angles[360].find(" w: -1 Quat: "), std::string::npos) << angles[360];
}

TEST_F(DiagnosticsScene, TheColliderBoundsWriteTheBoxAtTheStartThenItsCornersXAndY) {
    std::vector<std::string> lines;
    // Goes through the lines of all levels, as the level is not what is tested here.
    for (const auto& line : log.lines()) {
        if (StartsWith(line.text, "Collider "))
            lines.push_back(line.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Collider Center : (-3.00, 1.50, 5.00)",
                         "Collider Size : (2.12, 1.00, 2.12)",
                         "Collider bound Minimum : (-4.06, 1.00, 3.94)",
                         "Collider bound Maximum : (-1.94, 2.00, 6.06)",
                     }));
    // The four bare numbers follow the maximum's line.
    const auto& all = log.lines();
    // Finds the maximum's line by its text, as other parts of the scene write to the same log. The
    // assertion after the loop also covers the line not being found, before four more are read.
    std::size_t at = 0;
    while (at < all.size() && !StartsWith(all[at].text, "Collider bound Maximum"))
        ++at;
    ASSERT_LT(at + 4, all.size());
    EXPECT_TRUE(StartsWith(all[at + 1].text, "-4.06")) << all[at + 1].text;
    EXPECT_EQ(all[at + 2].text, "1");
    // The same value as the -1.94 above: -3 + 1.0607 is -1.9393, which rounds to -1.94 in the
    // vector's two decimals but begins with -1.93 when written out in full.
    EXPECT_TRUE(StartsWith(all[at + 3].text, "-1.93")) << all[at + 3].text;
    EXPECT_EQ(all[at + 4].text, "2");
}

TEST_F(DiagnosticsScene, TheSerializerTesterWritesTheLevelLabelsThenFocusAndPauseChanges) {
    std::vector<std::string> labels;
    for (const std::string& line : Lines(LogLevel::Info)) {
        // Four characters, all digits, pick the labels out from everything else logged at this
        // level.
        if (line.size() == 4 && line.find_first_not_of("0123456789") == std::string::npos)
            labels.push_back(line);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"0001", "0002", "0003", "0010", "0011", "0100",
                                                "1001", "1111"}));
    // Drops what the first frame wrote, so only the changes queued below and that one frame's
    // other lines are left.
    log.Clear();
    world.QueueApplicationFocus(false);
    world.QueueApplicationPause(true);
    world.QueueApplicationPause(false);
    world.QueueApplicationFocus(true);
    world.Step();
    std::vector<std::string> changes;
    for (const std::string& line : Lines(LogLevel::Error)) {
        // Beside the fill's percentages and the short numbers of this frame.
        if (!line.empty() && line.back() != '%' && line.find(" is now : ") == std::string::npos)
            changes.push_back(line);
    }
    // The four changes arrive within a single step and in the order they were queued.
    EXPECT_EQ(changes, (std::vector<std::string>{"unFocus", "pause", "unPause", "focus"}));
}

TEST_F(DiagnosticsScene, TheHapticTesterFillsFiftyTimesFromTwoTo99PercentAFrameAStep) {
    // Collects from the whole log at each call, so the counts below are totals since the scene was
    // loaded.
    const auto percentages = [this] {
        std::vector<std::string> out;
        for (const std::string& line : Lines(LogLevel::Error)) {
            if (!line.empty() && line.back() == '%')
                out.push_back(line);
        }
        return out;
    };
    EXPECT_EQ(percentages(), (std::vector<std::string>{"2%"})) << "one step in the first frame";
    // With the frame from SetUp this makes 41, yet 40 percentages are expected: a fill takes 40
    // frames and one more passes before the next begins.
    world.Step(40);
    std::vector<std::string> first = percentages();
    ASSERT_EQ(first.size(), 40u);
    EXPECT_EQ(first[1], "5%");
    EXPECT_EQ(first.back(), "99%");
    // Fifty fills of 41 frames each, on top of the 41 already stepped, so the last one has surely
    // ended.
    world.Step(50 * 41);
    const std::vector<std::string> all = percentages();
    ASSERT_EQ(all.size(), 50u * 40u);
    // Each block of 40 lines is one fill and must repeat the first one exactly.
    for (std::size_t i = 0; i < all.size(); i += 40)
        EXPECT_EQ(std::vector<std::string>(all.begin() + i, all.begin() + i + 40), first) << i;
    // Longer than the 41 frames of a whole fill, so a fifty-first would show.
    world.Step(60);
    EXPECT_EQ(percentages().size(), 50u * 40u) << "and then no more";
}

TEST_F(DiagnosticsScene, TheShortNumbersCountUpFromZeroOneAFrame) {
    const auto numbers = [this] {
        std::vector<std::string> out;
        for (const std::string& line : Lines(LogLevel::Error)) {
            if (line.find(" is now : ") != std::string::npos)
                out.push_back(line);
        }
        return out;
    };
    // Nine steps and the one from SetUp make ten lines, 0 to 9.
    world.Step(9);
    EXPECT_EQ(numbers(), (std::vector<std::string>{
                             "0 is now : 0", "1 is now : 1", "2 is now : 2", "3 is now : 3",
                             "4 is now : 4", "5 is now : 5", "6 is now : 6", "7 is now : 7",
                             "8 is now : 8", "9 is now : 9"}));
    // 1 + 9 + 991 = 1001 frames, which reaches 1000, the first number here to be written in its
    // short form.
    world.Step(991);
    const std::vector<std::string> thousand = numbers();
    ASSERT_EQ(thousand.size(), 1001u);
    EXPECT_EQ(thousand[999], "999 is now : 999");
    EXPECT_EQ(thousand[1000], "1000 is now : 1.00K");
}

TEST_F(DiagnosticsScene, TheAnalyticsTestEventReachesTheEngineLogAlone) {
    // A missing file reads as empty text, so the search below fails with a message instead of the
    // test reading an absent value.
    const std::string engine = Platform::File::ReadAll(analytics.PathOf("engine")).value_or("");
    EXPECT_NE(engine.find("\"zzz..test\""), std::string::npos) << engine;
    // The sink writes one line for each event, so a single line break means the event was sent
    // once.
    EXPECT_EQ(std::count(engine.begin(), engine.end(), '\n'), 1);
    // The other back ends' files must not exist at all; an empty file would fail too.
    EXPECT_FALSE(std::filesystem::exists(analytics.PathOf("mobile")));
    EXPECT_FALSE(std::filesystem::exists(analytics.PathOf("social")));
}

TEST(SceneReference, IsInTheBuildFromIndexZeroOn) {
    SceneReference scene;
    scene.SetName("Game");
    scene.SetPath("Scenes/Game");
    // -1 stands for a scene outside the build, and 0 is the first index that counts as inside it.
    for (const auto& [index, inBuild] : {std::pair{-1, false}, {0, true}, {1, true}}) {
        scene.SetBuildIndex(index);
        EXPECT_EQ(scene.isInBuild(), inBuild) << index;
        // The index is kept as given, even when it is negative.
        EXPECT_EQ(scene.buildIndex(), index);
    }
    EXPECT_EQ(scene.name(), "Game");
    EXPECT_EQ(scene.path(), "Scenes/Game");
}
