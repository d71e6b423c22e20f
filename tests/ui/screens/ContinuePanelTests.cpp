// The continue panel after a death: its countdown, its offers within the
// session's limits, the death's tip, and a gem continue without the gems.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/services/Device.h"
#include "platform/ui/Text.h"
#include "support/LedgerCheck.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/shell/TipsForAvoidingDeath.h"

using Testing::FlowScene;
using Vellicor::Currency;
using Vellicor::GameOverUIWaitTimer;
using CountDown = GameOverUIWaitTimer::CountDown;

namespace {

GameOverUIWaitTimer& Panel(FlowScene& f) {
    return *f.ui().gameOverUIWaitTimer;
}

// The panel shown with the session's full limits and `gemsUsed`, `adsUsed`.
GameOverUIWaitTimer& Show(FlowScene& f, int gemsUsed = 0, int adsUsed = 0) {
    // The limits and counts are written before the panel is activated, because it works out its
    // price and offers as it is shown. A panel that is already active would not do so again, so
    // callers hide it before the next call.
    f.session().adLimitCount = 3;
    f.session().gemLimitCount = 6;
    f.session().gemUseCount = gemsUsed;
    f.session().adUseCount = adsUsed;
    Panel(f).gameObject()->SetActive(true);
    return Panel(f);
}

bool Shown(const Platform::Button* button) {
    return button->gameObject()->activeSelf();
}

}  // namespace

// Steps frame by frame until the timer runs out, noting each new text, then checks the end state,
// a fresh start, the pause and the faster countdown on the same panel.
TEST(ContinuePanel, CountsFiveDownToOneInPlainTimeAndEndsTheFrameAfterTheTimeRunsOut) {
    FlowScene f;
    f.gm->isPaused = true;  // the death pauses the world; the countdown runs on
    f.gm->globalSpeedFactor = 0.0f;
    GameOverUIWaitTimer& panel = Show(f);
    EXPECT_EQ(panel.timerText->text, "5");
    EXPECT_EQ(panel.countDownState, CountDown::Started);
    // Only changes are recorded, so the many frames that show the same number add one entry.
    std::vector<std::string> shown{panel.timerText->text};
    int frames = 0;
    // The bound of 600 frames, nearly twice the 321 expected, turns a countdown that never moves
    // into a failed check instead of an endless loop.
    while (panel.timer > 0.0f && frames < 600) {
        f.world.Step();
        ++frames;
        if (panel.timerText->text != shown.back())
            shown.push_back(panel.timerText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    // At 60 frames a second 0.35 s is 21 frames and 5 s is 300. The tolerance of 2 absorbs
    // rounding in the summed frame times.
    EXPECT_NEAR(frames, 21 + 300, 2) << "0.35 s, then 5 s";
    // In the frame the timer reaches zero the state is still Started; the next frame sees the
    // spent timer and ends the countdown.
    EXPECT_EQ(panel.countDownState, CountDown::Started);
    f.world.Step();
    EXPECT_EQ(panel.countDownState, CountDown::Ended);

    // Shown again, it starts afresh; a video asked for holds it.
    panel.gameObject()->SetActive(false);
    panel.gameObject()->SetActive(true);
    EXPECT_EQ(panel.timer, panel.targetTime);
    // 40 frames pass the 21 of the delay, so the timer has really begun to fall before it is held.
    f.world.Step(40);
    const float held = panel.timer;
    panel.countDownState = CountDown::Paused;
    f.world.Step(60);
    // Exact equality is meant: a paused countdown must not touch the timer at all.
    EXPECT_EQ(panel.timer, held);
    panel.countDownState = CountDown::Started;
    panel.SpeedCountDownButton_Pressed();
    // 15 frames are 0.25 s, and at four times the speed that takes 1 s off the timer.
    f.world.Step(15);
    EXPECT_NEAR(panel.timer, held - 1.0f, 0.01f) << "four times as fast while held";
}

TEST(ContinuePanel, GemsCostTwiceAsMuchEachTimeAndEachOfferHidesAtItsLimit) {
    FlowScene f;
    // Seven rounds give costs of 1, 2, 4, 8, 16, 32 and 64 gems. The integer division makes the
    // videos used 0, 0, 1, 1, 2, 2 and 3, so both offers reach their limit, 6 and 3, in the last
    // round.
    for (int used = 0; used <= 6; ++used) {
        GameOverUIWaitTimer& panel = Show(f, used, used / 2);
        EXPECT_EQ(panel.gemCostCount, 1 << used);
        EXPECT_EQ(panel.gemCostCountText->text, std::to_string(1 << used));
        EXPECT_EQ(Shown(panel.continueWithGemButton), used < 6) << used;
        EXPECT_EQ(Shown(panel.continueWithAdButton), used / 2 < 3) << used;
        // Hidden so that the next Show activates the panel anew and it reads the new counts.
        panel.gameObject()->SetActive(false);
    }
    // A TV offers no video: the panel leaves the button as the scene made it.
    Platform::Device::SetModel("Amazon AFTMM");
    // Hidden by hand first: with no video used the panel would otherwise show the button, so its
    // staying hidden proves the panel left it alone.
    Panel(f).continueWithAdButton->gameObject()->SetActive(false);
    Show(f);
    EXPECT_FALSE(Shown(Panel(f).continueWithAdButton));
    // The device model is static and would carry over into later tests.
    Platform::Device::Reset();
}

TEST(ContinuePanel, TooFewGemsSpendNothingAndOpenTheGemPacksInItsPlace) {
    FlowScene f;
    Testing::SetAmount(Currency::Gems, 1);
    GameOverUIWaitTimer& panel = Show(f, 1);  // the second costs 2
    panel.ContinueButtonWithGem_Pressed();
    EXPECT_EQ(f.saved().resource.totalGems, 1);
    EXPECT_EQ(f.session().gemUseCount, 1);
    EXPECT_FALSE(panel.gameObject()->activeSelf());
    EXPECT_TRUE(f.ui().CoinGemPopup->activeSelf());
    const auto events = f.analytics.Names("engine");
    EXPECT_EQ(events.back(), "Button_Pressed____Game_End_ContinueWith_Gem_Failed_PopUp");
    // Puts the gem packs away so that the second half starts with the panel alone.
    f.ui().CoinGemPopup->SetActive(false);

    Show(f, 1);
    // Set after the panel is shown, so the press has to read the purse as it is now, not as it was
    // at opening.
    Testing::SetAmount(Currency::Gems, 2);  // exactly the price
    panel.ContinueButtonWithGem_Pressed();
    EXPECT_EQ(f.saved().resource.totalGems, 0);
    EXPECT_EQ(f.session().gemUseCount, 2);
    EXPECT_FALSE(panel.gameObject()->activeSelf());
    EXPECT_EQ(f.analytics.Names("engine").back(),
              "Button_Pressed____Game_End_ContinueWith_Gem_Success_2");
}

TEST(ContinuePanel, ShowsTheTipOfTheLastDeath) {
    const struct {
        Vellicor::DeathReason reason;
        const char* tip;
    } cases[] = {
        {Vellicor::DeathReason::DeathBySideStumble,
         "Tips: Avoid side stumble while boss is behind you."},
        {Vellicor::DeathReason::DeathByBoss,
         "Tips: Throw paper roll to avoid being catched by boss!"},
        {Vellicor::DeathReason::DeathByCollision, ""},
    };
    FlowScene f;
    for (const auto& c : cases) {
        // The tip is set before the panel is shown, because the panel takes its text on
        // activation. The collision case comes last, so its empty text also proves that an earlier
        // tip doesn't linger.
        Vellicor::TipsForAvoidingDeath::SetTips(c.reason);
        EXPECT_EQ(Show(f).tipsText->text, c.tip);
        Panel(f).gameObject()->SetActive(false);
    }
}
