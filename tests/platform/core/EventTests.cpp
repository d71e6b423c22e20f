// Multicast events: duplicates, removal by key, raising over a snapshot.
#include <gtest/gtest.h>

#include "platform/core/Event.h"

using Platform::Event;

namespace {

struct Listener {
    // Listeners share one list through this pointer, so it shows the order of calls across all of
    // them. The list must outlive them.
    std::vector<std::string>* out;
    std::string name;
    void OnSwipe(int d) { out->push_back(name + std::to_string(d)); }
    void OnOther(int d) { out->push_back(name + "other" + std::to_string(d)); }
};

}  // namespace

TEST(Event, DuplicatesAreKeptAndRemoveTakesAwayOneEqualHandler) {
    std::vector<std::string> out;
    Listener a{&out, "a"}, b{&out, "b"};
    Event<int> swipe;
    swipe.Add(&a, &Listener::OnSwipe);
    swipe.Add(&b, &Listener::OnSwipe);
    swipe.Add(&a, &Listener::OnSwipe);
    // Same receiver as above but another member, so removing OnSwipe must leave this entry alone.
    swipe.Add(&a, &Listener::OnOther);
    EXPECT_EQ(swipe.Count(), 4);
    swipe.Invoke(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1", "a1", "aother1"}));

    EXPECT_TRUE(swipe.Remove(&a, &Listener::OnSwipe));
    EXPECT_EQ(swipe.Count(), 3);
    out.clear();
    swipe.Invoke(2);
    EXPECT_EQ(out, (std::vector<std::string>{"a2", "b2", "aother2"}))
        << "the most recently added equal handler went";

    EXPECT_FALSE(swipe.Remove(&b, &Listener::OnOther)) << "same receiver, other member: not equal";
    swipe.RemoveAll();
    EXPECT_EQ(swipe.Count(), 0);
    swipe.Invoke(3);
    // The three entries are those of the second raise; raising an empty event adds nothing.
    EXPECT_EQ(out.size(), 3u);
}

TEST(Event, RaisingRunsOverTheListAsItStoodWhenTheRaiseBegan) {
    std::vector<std::string> out;
    Event<> tap;
    // Declared ahead of the first handler, which captures it by reference: its value is only known
    // once the second Add returns, before the raise.
    Platform::EventKey second;
    tap.Add([&] {
        out.push_back("first");
        tap.Remove(second);                        // a later handler leaves
        tap.Add([&] { out.push_back("added"); });  // and one joins
    });
    second = tap.Add([&] { out.push_back("second"); });
    tap.Invoke();
    EXPECT_EQ(out, (std::vector<std::string>{"first", "second"}));
    out.clear();
    // After the raise the list holds "first" and "added", and both must go.
    tap.RemoveAll();
    tap.Invoke();
    EXPECT_TRUE(out.empty());
}

TEST(Event, HandlerThatUnsubscribesItselfRunsOnceAndLeaves) {
    int calls = 0;
    Event<> back;
    Platform::EventKey self;
    // The handler reads its own key by reference, because Add returns that key only after the
    // handler has been built.
    self = back.Add([&] {
        ++calls;
        back.Remove(self);
    });
    back.Invoke();
    back.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(back.Count(), 0);
}

TEST(Event, EachCallableHasAKeyOfItsOwn) {
    std::vector<std::string> out;
    Event<> tap;
    // Lambdas can't be compared with each other, so the key from Add is the only way to name one
    // for removal.
    const Platform::EventKey first = tap.Add([&] { out.push_back("first"); });
    tap.Add([&] { out.push_back("second"); });
    EXPECT_TRUE(tap.Remove(first));
    EXPECT_FALSE(tap.Remove(first)) << "already gone: nothing else is taken";
    EXPECT_EQ(tap.Count(), 1);
    tap.Invoke();
    EXPECT_EQ(out, std::vector<std::string>{"second"});
}

TEST(Event, ListsChangedBetweenRaisesCallEachMemberOnItsOwnReceiver) {
    struct Base {
        int tag = 7;
    };
    // Listener comes second, behind a Base that has data, so its part of the object lies at a
    // different address from the whole. A call with the wrong address would read the wrong fields.
    struct Both : Base, Listener {
        // Uses fields from both bases: with tag 7, raising 0 gives "bboth7" and raising 10 gives
        // "bboth17".
        void OnBoth(int d) { out->push_back(name + "both" + std::to_string(d + tag)); }
    };
    std::vector<std::string> out;
    Both both;
    both.out = &out;
    both.name = "b";
    Listener a{&out, "a"};
    Event<int> swipe;
    // Room for two, while each round adds three, so the list also has to grow past what was
    // reserved.
    swipe.Reserve(2);
    // As a run's states subscribe and unsubscribe, again and again.
    for (int round = 0; round < 3; ++round) {
        swipe.Add(&a, &Listener::OnSwipe);
        swipe.Add(&both, &Both::OnBoth);
        swipe.Add(static_cast<Listener*>(&both), &Listener::OnSwipe);
        swipe.Invoke(round);
        EXPECT_TRUE(swipe.Remove(&a, &Listener::OnSwipe));
        swipe.Invoke(10);
        swipe.RemoveAll();
        swipe.Invoke(20);
    }
    const std::vector<std::string> round = {"a0", "bboth7", "b0", "bboth17", "b10"};
    // Each round leaves five entries: three from the first raise, two after a removal, none once
    // the list is empty. Index 10 therefore opens the third round.
    ASSERT_EQ(out.size(), 15u);
    EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + 5), round);
    EXPECT_EQ(out[10], "a2");
    EXPECT_EQ(swipe.Count(), 0);
}
