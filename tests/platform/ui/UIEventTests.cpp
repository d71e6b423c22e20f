// A control's event: code listeners removed by equality, scene listeners kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UIEvent.h"

namespace {

// Both receivers write to one shared list, so the list shows the order of the calls but not which
// receiver was called. Listeners are told apart by the receiver's address together with the
// member.
struct Screen {
    std::vector<std::string>* out;
    void Resume() { out->push_back("resume"); }
    void Home() { out->push_back("home"); }
};

}  // namespace

TEST(UIEvent, CodeRemovesAnEqualListenerOrAllOfItsOwnAndTheScenesStay) {
    std::vector<std::string> out;
    Screen a{&out}, b{&out};
    Platform::UIEvent<> click;
    click.AddPersistent([&out] { out.push_back("scene"); });
    click.Add(&a, &Screen::Resume);
    click.Add(&b, &Screen::Resume);
    click.Add(&a, &Screen::Home);
    click.Invoke();
    // Listeners run in the order they were added here.
    EXPECT_EQ(out, (std::vector<std::string>{"scene", "resume", "resume", "home"}));

    EXPECT_FALSE(click.Remove(&b, &Screen::Home)) << "same member, other receiver";
    EXPECT_TRUE(click.Remove(&a, &Screen::Resume));
    EXPECT_FALSE(click.Remove(&a, &Screen::Resume)) << "only one was there";
    // Three code listeners less one; the scene's listener is counted separately.
    EXPECT_EQ(click.Count(), 2);
    // Removing before adding, as a pause binds its action: never twice.
    click.Remove(&b, &Screen::Resume);
    // The count goes from 2 to 1 and back with each pair, so repeating the pair leaves a single
    // binding.
    click.Add(&b, &Screen::Resume);
    click.Remove(&b, &Screen::Resume);
    click.Add(&b, &Screen::Resume);
    EXPECT_EQ(click.Count(), 2);

    click.RemoveAll();
    EXPECT_EQ(click.Count(), 0);
    EXPECT_EQ(click.persistentCount(), 1);
    // Drops the four entries of the first Invoke, so only the second is compared.
    out.clear();
    click.Invoke();
    EXPECT_EQ(out, (std::vector<std::string>{"scene"}));
}
