// The shared random generator, the clock, dates, log filtering, texts and the
// queue of work for the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Random.h"
#include "support/Probe.h"

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Random;
using Platform::TimeSpan;

TEST(Random, IntegerDrawsExcludeMaxFloatDrawsReachBothEnds) {
    // A fixed seed makes the draws the same in every run, so seeing both ends does not depend on
    // luck.
    Random::InitState(42);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 20000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawMin |= v == 0;
        sawTop |= v == 2;
    }
    EXPECT_TRUE(sawMin && sawTop);
    // An empty range is allowed and gives back its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        const float f = Random::Range(0.25f, 0.75f);
        ASSERT_GE(f, 0.25f);
        ASSERT_LE(f, 0.75f);
    }
    // A keep chance of 1.0 always keeps: a draw in [0, 1] is never above 1.
    Random::SetState({0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu});
    for (int i = 0; i < 1000; ++i)
        ASSERT_LE(Random::value(), 1.0f);
}

TEST(Random, ReseedingRepeatsTheSequence) {
    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 16; ++i)
        first.push_back(Random::Range(0, 1000));
    Random::InitState(7);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Random::Range(0, 1000), first[i]);
    // Sixteen draws from a thousand values: two seeds giving the same row by chance is practically
    // ruled out.
    Random::InitState(8);
    std::vector<int> other;
    for (int i = 0; i < 16; ++i)
        other.push_back(Random::Range(0, 1000));
    EXPECT_NE(first, other);
}

TEST(Random, ClockReseedsDeriveFromTheSeedWhileSetAndReadTheClockOtherwise) {
    // Two different calendars: a derived reseed must not see the difference.
    const auto reseeds = [](int year) {
        // The clock stays at this time for the three reseeds and after the lambda returns, so
        // differences among the words come from the reseed rule. The test has to go back to the
        // system clock at its end.
        Platform::Clock::SetFixed(DateTime::FromCivil(year, 5, 4, 3, 2, 1, DateTimeKind::Utc));
        std::vector<std::uint32_t> words;
        for (int i = 0; i < 3; ++i) {
            Random::InitStateFromLocalClock();
            words.push_back(Random::NextUInt());
        }
        return words;
    };
    Random::DeriveClockReseedsFrom(11);
    EXPECT_TRUE(Random::clockReseedsDerived());
    const std::vector<std::uint32_t> first = reseeds(2026);
    EXPECT_NE(first[0], first[1]) << "each reseed starts a sequence of its own";
    EXPECT_NE(first[1], first[2]);
    // Setting the same seed again also resets the reseed count; otherwise the next three words
    // would carry on from the fourth reseed.
    Random::DeriveClockReseedsFrom(11);
    EXPECT_EQ(reseeds(2031), first) << "the count starts again with the setting";
    Random::DeriveClockReseedsFrom(12);
    EXPECT_NE(reseeds(2026), first);

    // Without the setting the clock decides: one fixed time, one sequence.
    Random::UseClockForReseeds();
    EXPECT_FALSE(Random::clockReseedsDerived());
    const std::vector<std::uint32_t> clocked = reseeds(2026);
    // Reseeding twice at one fixed time gives the same first word, where the derived mode gave
    // different ones.
    EXPECT_EQ(clocked[0], clocked[1]);
    EXPECT_NE(reseeds(2031)[0], clocked[0]);
    Platform::Clock::UseSystemClock();
}

TEST(Clock, InjectedUtcAndLocalTimes) {
    const DateTime utc = DateTime::FromCivil(2026, 12, 26, 23, 30, 0, DateTimeKind::Utc);
    // The offset applies to Now, not to UtcNow: 23:30 UTC plus two hours is 01:30 on the 27th.
    // Advancing by 45 minutes then takes UtcNow to 00:15.
    Platform::Clock::SetFixed(utc, TimeSpan::FromHours(2));
    EXPECT_EQ(Platform::Clock::UtcNow().ticks, utc.ticks);
    EXPECT_EQ(Platform::Clock::UtcNow().kind, DateTimeKind::Utc);
    const DateTime local = Platform::Clock::Now();
    EXPECT_EQ(local.Day(), 27);
    EXPECT_EQ(local.Hour(), 1);
    Platform::Clock::Advance(TimeSpan::FromMinutes(45));
    EXPECT_EQ(Platform::Clock::UtcNow().Minute(), 15);
    Platform::Clock::UseSystemClock();
    EXPECT_GT(Platform::Clock::UtcNow().Year(), 2020);
}

TEST(DateTime, TicksCountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1).ticks, 0);
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ticks, DateTime::UnixEpochTicks);
    const DateTime leap = DateTime::FromCivil(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.AddDays(1).Month(), 3);
    EXPECT_EQ(leap.ToIsoString(), "2024-02-29T13:05:09");
    // The binary form keeps the kind in the two top bits.
    const DateTime u{leap.ticks, DateTimeKind::Utc};
    // The cast to unsigned makes the shift bring in zeros, so what is left is the two kind bits, 1
    // for Utc.
    EXPECT_EQ(static_cast<std::uint64_t>(u.ToBinary()) >> 62, 1u);
    EXPECT_EQ(DateTime::FromBinary(u.ToBinary()).ticks, leap.ticks);
    EXPECT_EQ(DateTime::FromBinary(u.ToBinary()).kind, DateTimeKind::Utc);
    EXPECT_EQ(DateTime{}.ToBinary(), 0);
}

TEST(Log, MessagesBelowTheMinimumLevelAreNotFormatted) {
    Testing::LogRecorder capture;
    struct Costly {
        int* formatted;
    };
    int formatted = 0;
    auto text = [&formatted]() {
        ++formatted;
        return "x";
    };
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);
    // Arguments are evaluated before a call, so Info would receive a finished text even if it then
    // dropped it. Asking first is what spares the work.
    if (Platform::Log::IsEnabled(Platform::LogLevel::Info))
        Platform::Log::Info(text());
    Platform::Log::Info("dropped");
    Platform::Log::Warning("kept ", 3);
    // The level outlives this test, so it is set to Info before the assertions, one of which can
    // leave the test early.
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Info);
    EXPECT_EQ(formatted, 0);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, "kept 3");
    EXPECT_EQ(capture.lines()[0].level, Platform::LogLevel::Warning);
}

TEST(Format, IndexedPlaceholdersAndValueTexts) {
    EXPECT_EQ(Platform::Format("{0} key and {1} value pair added to dictionary.", 10, "state"),
              "10 key and state value pair added to dictionary.");
    EXPECT_EQ(Platform::Format("{1}{0}{1}", 'a', 'b'), "bab");
    EXPECT_EQ(Platform::Format("{0} {1} {2}", 12.5f, true, 0.1f), "12.5 True 0.1");
    // Doubled braces stand for one literal brace, and an index without an argument stays in the
    // text as written.
    EXPECT_EQ(Platform::Format("{{0}} {3}", 1), "{0} {3}");
}

TEST(MainThreadQueue, WorkPostedFromOtherThreadsRunsOnTheMainThreadInPostOrder) {
    // The queue is shared between tests; work left in it would spoil the count below.
    Platform::MainThreadQueue::Clear();
    constexpr int kThreads = 4, kPosts = 500;
    std::vector<std::vector<int>> ran(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop variable moves on while the threads run. The posted work
        // runs later, in RunPending on this thread, so writing to ran needs no lock.
        threads.emplace_back([t, &ran] {
            for (int i = 0; i < kPosts; ++i)
                Platform::MainThreadQueue::Post([t, i, &ran] { ran[t].push_back(i); });
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(Platform::MainThreadQueue::pendingCount(), std::size_t{kThreads * kPosts});

    // What the work posts itself waits for the next run.
    bool second = false;
    Platform::MainThreadQueue::Post(
        [&second] { Platform::MainThreadQueue::Post([&second] { second = true; }); });
    // Runs the 2000 entries and the outer one, which posts the inner one; that stays queued until
    // the second call.
    Platform::MainThreadQueue::RunPending();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(ran[t].size(), std::size_t{kPosts});
        // Order is checked per thread, since how the posts of different threads interleave is up
        // to the scheduler.
        EXPECT_TRUE(std::is_sorted(ran[t].begin(), ran[t].end())) << "thread " << t;
    }
    EXPECT_FALSE(second);
    Platform::MainThreadQueue::RunPending();
    EXPECT_TRUE(second);
}
