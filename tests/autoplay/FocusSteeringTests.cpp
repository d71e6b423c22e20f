// The bot's way to a button on a TV: the arrows it presses follow the
// interface's own navigation, around a control that leads nowhere, to the
// button wanted; a button no arrow reaches is given up.
#include <gtest/gtest.h>

#include "autoplay/FocusSteering.h"
#include "platform/ui/UiRig.h"

namespace Autoplay {
namespace {

using Platform::Button;
using Platform::KeyCode;
using Testing::UiRig;

TEST(FocusSteering, TheArrowsGoRoundToTheButtonAndGiveUpWhereNoneLeads) {
    UiRig rig;
    // From the start, right leads nowhere and up goes to the top row; the
    // wanted button lies low on the right, reached across the top row.
    Button* start = rig.AddButton(rig.root(), "Start", 100, 100, 100, 60);
    Button* top = rig.AddButton(rig.root(), "Top", 100, 400, 100, 60);
    rig.AddButton(rig.root(), "Middle", 400, 400, 100, 60);
    Button* wanted = rig.AddButton(rig.root(), "Wanted", 700, 100, 100, 60);
    start->navigation.mode = Button::Navigation::Mode::Explicit;
    start->navigation.selectOnUp = top;

    rig.Select(start);
    EXPECT_EQ(FocusSteering::FirstArrow(rig.world, *start, *wanted), KeyCode::UpArrow);
    // Pressed one at a time, each arrow found from where the focus is now
    // brings it to the button within a few presses.
    int presses = 0;
    while (rig.selected() != wanted->gameObject() && presses < 6) {
        const auto* at = rig.selected()->GetComponent<Platform::Selectable>();
        const std::optional<KeyCode> arrow = FocusSteering::FirstArrow(rig.world, *at, *wanted);
        ASSERT_TRUE(arrow) << "from " << rig.selected()->name();
        rig.Key(*arrow);
        ++presses;
    }
    EXPECT_EQ(rig.selected(), wanted->gameObject());
    EXPECT_EQ(presses, 3);  // up, right, right
    EXPECT_EQ(FocusSteering::Focused(), wanted->gameObject());

    // A button the navigation passes over (or one switched off) is not reached.
    Button* apart = rig.AddButton(rig.root(), "Apart", 700, 600, 100, 60);
    apart->navigation.mode = Button::Navigation::Mode::None;
    EXPECT_FALSE(FocusSteering::FirstArrow(rig.world, *start, *apart));
    apart->navigation.mode = Button::Navigation::Mode::Automatic;
    apart->interactable = false;
    EXPECT_FALSE(FocusSteering::FirstArrow(rig.world, *start, *apart));
}

}  // namespace
}  // namespace Autoplay
