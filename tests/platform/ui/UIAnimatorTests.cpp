// Interface animators: timed tracks, playing only while on, the default state
// on every switch-on, bool transitions and the default pose.
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UiRig.h"
#include "support/LogRecorder.h"

using Platform::UIAnimatedProperty;
using Platform::UIAnimator;
using Platform::UIFactory;
using Testing::UiRig;

namespace {

// A popup that slides in from y -600 over half a second and pops its scale; a
// closing state fades it out; an idle default state does nothing.
struct AnimRig {
    UiRig rig;
    Platform::Image* popup = nullptr;
    UIAnimator* anim = nullptr;
    int idle = 0, open = 0, close = 0;

    AnimRig() {
        popup = UIFactory::CreateImage(rig.root(), "Popup", Platform::UIPlace::Fill(),
                                       Platform::Color::white);
        // The authored y of 40 differs from the 0 on which the opening track ends, so a test can
        // tell a restored pose from a finished animation.
        popup->rectTransform()->anchoredPosition = {0, 40};  // the authored pose
        anim = popup->gameObject()->AddComponent<UIAnimator>();
        // No Play is needed to enter this state: being added first, it is current from the start,
        // and with no length and no tracks it leaves the popup's pose alone.
        idle = anim->AddState("Idle", 0);
        open = anim->AddState("Popup-anim", 0.5f);
        close = anim->AddState("Popup-anim-rev", 0.25f);
        // Each key is a time in seconds and a value, joined by straight lines: halfway, at 0.25 s,
        // y is -300.
        anim->AddTrack(open, popup->rectTransform(), UIAnimatedProperty::AnchoredPositionY,
                       {{0, -600}, {0.5f, 0}});
        anim->AddTrack(open, popup->rectTransform(), UIAnimatedProperty::Scale,
                       {{0, 0.5f}, {0.25f, 1.2f}, {0.5f, 1}});
        anim->AddTrack(close, popup, UIAnimatedProperty::Alpha, {{0, 1}, {0.25f, 0}});
    }
    float y() const { return popup->rectTransform()->anchoredPosition.y; }
    float scale() const { return popup->rectTransform()->localScale.x; }
};

}  // namespace

TEST(UIAnimator, TracksJoinTheirKeysAndAStateThatDoesNotLoopHoldsItsEnd) {
    AnimRig a;
    EXPECT_EQ(a.anim->currentState(), "Idle");
    a.anim->Play("Popup-anim");
    EXPECT_FLOAT_EQ(a.y(), -600) << "the first key at once";
    // The world steps 60 times a second, so 15 steps reach the scale's middle key and half of the
    // slide.
    a.rig.world.Step(15);  // 0.25 s
    EXPECT_NEAR(a.y(), -300, 1e-3f);
    EXPECT_NEAR(a.scale(), 1.2f, 1e-5f);
    EXPECT_FLOAT_EQ(a.popup->rectTransform()->localScale.y, a.scale());
    // A further second runs well past the 0.5 s length. The pose holds the last keys and the
    // state's time stops at the length instead of counting on.
    a.rig.world.Step(60);
    EXPECT_FLOAT_EQ(a.y(), 0);
    EXPECT_FLOAT_EQ(a.scale(), 1);
    EXPECT_FLOAT_EQ(a.anim->stateTime(), 0.5f);

    a.anim->speed = 2;
    a.anim->Play("Popup-anim-rev");  // a new state starts from its beginning
    a.rig.world.Step(6);             // 0.1 s at double speed
    // Six steps at speed 2 advance the state by 0.2 s, and the fade from 1 to 0 over 0.25 s leaves
    // 1 - 0.2 / 0.25 = 0.2.
    EXPECT_NEAR(a.popup->color.a, 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(a.y(), 0) << "properties of other states stay as they were";

    Testing::LogRecorder log;
    // An unknown name is logged and leaves the current state in place.
    a.anim->Play("No-such-anim");
    EXPECT_TRUE(log.Contains("no state named No-such-anim"));
    EXPECT_EQ(a.anim->currentState(), "Popup-anim-rev");
}

TEST(UIAnimator, PlayingWhileOffDoesNothingAndSwitchingOnStartsTheDefaultState) {
    AnimRig a;
    a.anim->Play("Popup-anim");
    a.rig.world.Step(6);
    a.popup->gameObject()->SetActive(false);
    a.anim->Play("Popup-anim-rev");
    a.rig.world.Step(30);
    // The closing state was refused, not queued. Had it run, its fade would have lowered the alpha
    // checked next.
    EXPECT_EQ(a.anim->currentState(), "Popup-anim");
    EXPECT_FLOAT_EQ(a.popup->color.a, 1) << "nothing advanced while off";

    a.popup->gameObject()->SetActive(true);
    // No step lies between the switch-on and this check: the default state is entered within
    // SetActive, at time 0.
    EXPECT_EQ(a.anim->currentState(), "Idle");
    EXPECT_FLOAT_EQ(a.anim->stateTime(), 0);
}

TEST(UIAnimator, ABoolLeadsToAnotherStateAndRebindRestoresTheDefaultPose) {
    AnimRig a;
    const int full = a.anim->AddState("Full", 1.0f, true);
    a.anim->AddTrack(full, a.popup->rectTransform(), UIAnimatedProperty::RotationZ,
                     {{0, 0}, {1, 360}});
    // The last two arguments are the bool's name and the value that lets the transition be taken.
    a.anim->AddTransition(a.idle, full, "full", true);
    a.anim->AddTransition(full, a.idle, "full", false);
    a.rig.world.Step(10);
    EXPECT_EQ(a.anim->currentState(), "Idle");
    a.anim->SetBool("full", true);
    EXPECT_TRUE(a.anim->GetBool("full"));
    // The bool is only stored when set; the next step takes the transition and adds no time to the
    // new state.
    a.rig.world.Step();
    EXPECT_EQ(a.anim->currentState(), "Full");
    // The loop wraps 1.25 s to 0.25 s, a quarter of the 360 degree turn.
    a.rig.world.Step(75);  // 1.25 s into a looping second
    EXPECT_NEAR(a.popup->rectTransform()->localRotationZ, 90, 1e-2f);

    a.anim->Play("Popup-anim");
    a.rig.world.Step(3);
    // Rotation was left at 90 by the looping state and is not animated by the popup's, so Rebind
    // has to restore properties of every state played, not just the current one.
    a.anim->Rebind();
    EXPECT_FLOAT_EQ(a.y(), 40) << "the pose the tracks were authored over";
    EXPECT_FLOAT_EQ(a.scale(), 1);
    EXPECT_FLOAT_EQ(a.popup->rectTransform()->localRotationZ, 0);
    EXPECT_FALSE(a.anim->GetBool("full"));
    EXPECT_EQ(a.anim->currentState(), "Idle");
}

TEST(UIAnimator, ATrackOnTheWrongKindOfPropertyIsRefused) {
    AnimRig a;
    Testing::LogRecorder log;
    // A RectTransform has no alpha and a Text no fill amount, so each call logs one line and adds
    // no track.
    a.anim->AddTrack(a.open, a.popup->rectTransform(), UIAnimatedProperty::Alpha, {{0, 0}});
    Platform::Text* label =
        UIFactory::CreateText(*a.popup->gameObject(), "Label", Platform::UIPlace::Fill(), "x", 10);
    a.anim->AddTrack(a.open, label, UIAnimatedProperty::FillAmount, {{0, 0}});
    EXPECT_EQ(log.lines().size(), 2u);
    a.anim->Play("Popup-anim");
    a.rig.world.Step();
    EXPECT_FLOAT_EQ(label->color.a, 1);
}
