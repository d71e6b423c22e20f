// The characters as a player sees them in a window over the real scene: the
// character panel shows the showcase's picture, in the colours of the
// character it is on, where its raw image stands; after choosing a second
// character the run shows that character's colours where the camera puts the
// runner, and none of the first one's.
#include <gtest/gtest.h>

#include <functional>

#include "flow/FlowScene.h"
#include "platform/core/Clock.h"
#include "platform/input/Input.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "render/WindowRig.h"
#include "ui/shell/CharacterUIController.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/ShowcaseManager.h"

using Platform::Rect;
using Platform::Vector2;
using Platform::Vector3;
using Testing::FlowScene;
using Testing::PixelAt;
using Testing::Rgb;
using Testing::WindowRig;
using Vellicor::CharacterUIController;
using Vellicor::GameStateName;

namespace {

// The characters' tops, lit or in shade; the showcase's backdrop and floor,
// the office's walls and floor come nowhere near any of them.
bool MayasMagenta(Rgb c) {
    return c.b > c.g + 50 && c.r > c.g + 35;
}
bool TheosGreen(Rgb c) {
    return c.g > c.r + 60 && c.g > c.b + 40;
}
bool PriyasYellow(Rgb c) {
    // Yellower than Theo's orange headphones.
    return c.r > 120 && c.b < 70 && c.g * 100 > c.r * 72 && c.g < c.r + 10;
}

using Colour = std::function<bool(Rgb)>;

// How many pixels of a rectangle of the window (pixels from the bottom left)
// are of the colour.
int PixelsIn(const Platform::PixelImage& image, const Rect& r, const Colour& colour) {
    int count = 0;
    for (float y = r.y; y < r.y + r.height; y += 1.0f) {
        for (float x = r.x; x < r.x + r.width; x += 1.0f)
            count +=
                colour(PixelAt(image, {x, static_cast<float>(WindowRig::kHeight) - y})) ? 1 : 0;
    }
    return count;
}

// The same about a point of the picture (pixels from the top left).
int PixelsNear(const Platform::PixelImage& image, Vector2 at, int reach, const Colour& colour) {
    int count = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx)
            count +=
                colour(PixelAt(image, at + Vector2(static_cast<float>(dx), static_cast<float>(dy))))
                    ? 1
                    : 0;
    }
    return count;
}

struct FixedClock {
    FixedClock() {
        Platform::Clock::SetFixed(
            Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
    }
    ~FixedClock() { Platform::Clock::UseSystemClock(); }
};

// The game in a window, past the tutorial, in the menu.
struct Session {
    FixedClock clock;
    FlowScene f;
    WindowRig rig{f.world};

    Session() {
        Platform::Input::Attach(f.world, &f.input);
        FlowScene::CharacterPanelSeen();
        Vellicor::LevelData& level = f.saved().levelData;
        level.currentLevel = 3;
        level.lastEnvironment = Vellicor::Environment::Brimwold;
        level.triggerTutorial = false;
    }
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            rig.Step();
        return done();
    }
    bool InTheMenu() {
        return StepUntil([&] { return f.current() == GameStateName::GamePreparation; }, 1500);
    }
    CharacterUIController& Panel() {
        return *f.ui().CharacterPanel->GetComponent<CharacterUIController>();
    }
    bool OpenPanel() {
        auto* home = f.ui().HomeStuff->GetComponent<Vellicor::HomeUIController>();
        if (!home->characterPanelButton->Click())
            return false;
        rig.Step(3);
        return f.ui().CharacterPanel->activeInHierarchy();
    }
    Rect Picture() { return Panel().characterPanelImage->rectTransform()->worldRect(); }
    Vector3 Chest() const {
        return Vellicor::PlayerStatsManager::instance->thisTransform->position() +
               Vector3(0, 1.1f, 0);
    }
};

}  // namespace

TEST(CharacterPanelScreenshot, ThePanelShowsTheShowcaseInTheFocusedCharactersColours) {
    Session s;
    ASSERT_TRUE(s.rig.open);
    ASSERT_TRUE(s.InTheMenu());
    ASSERT_TRUE(s.OpenPanel());
    const Platform::PixelImage theo = s.rig.Shoot("panel-theo");
    const Rect picture = s.Picture();
    const int area = static_cast<int>(picture.width * picture.height);
    ASSERT_GT(area, 100 * 100);
    EXPECT_GT(PixelsIn(theo, picture, TheosGreen), area / 60) << "Theo's green top";
    EXPECT_EQ(PixelsIn(theo, picture, PriyasYellow), 0);
    // Nothing of the showcase's stage shows beside the picture: the run
    // camera leaves its layer out, and it stands far above the track.
    const Rect beside{picture.x - picture.width * 0.9f, picture.y, picture.width * 0.5f,
                      picture.height};
    EXPECT_EQ(PixelsIn(theo, beside, TheosGreen), 0);

    ASSERT_TRUE(s.Panel().rightButton->Click());
    s.rig.Step(40);  // the camera's glide to the next model
    const Platform::PixelImage priya = s.rig.Shoot("panel-priya");
    EXPECT_GT(PixelsIn(priya, picture, PriyasYellow), area / 60) << "Priya's yellow top";
    EXPECT_LT(PixelsIn(priya, picture, TheosGreen), area / 600) << "Theo has gone by";
}

TEST(CharacterPanelScreenshot, ARunAfterChoosingTheSecondCharacterShowsItWhereTheRunnerIs) {
    Session s;
    ASSERT_TRUE(s.rig.open);
    ASSERT_TRUE(s.InTheMenu());
    s.f.saved().unlockedCharacterIDs.push_back("runner_002");  // Theo, bought
    ASSERT_TRUE(s.OpenPanel());
    ASSERT_TRUE(s.Panel().characterSelectButton->Click());
    s.rig.Step(2);
    ASSERT_FALSE(s.f.ui().CharacterPanel->activeSelf());
    ASSERT_TRUE(s.StepUntil([&] { return s.f.ui().playButton->IsInteractable(); }, 300));
    ASSERT_TRUE(s.f.ClickPlay());
    ASSERT_TRUE(s.StepUntil([&] { return s.f.current() == GameStateName::GameRunning; }, 900));
    s.rig.Step(20);
    const Platform::PixelImage run = s.rig.Shoot("run-theo");
    const Vector2 chest = s.rig.Project(s.Chest());
    EXPECT_TRUE(TheosGreen(PixelAt(run, chest))) << PixelAt(run, chest);
    EXPECT_GT(PixelsNear(run, chest, 6, TheosGreen), 60);
    EXPECT_EQ(PixelsNear(run, chest, 12, MayasMagenta), 0) << "the first character is gone";
}
