/*
 * Runs the game without a window under a bot and turns the outcome into report lines and an exit
 * status. The arguments are parsed first, then the data folder is chosen, made and locked, and
 * only then are the random seed, the analytics sink and the bot set up. The bot plays one world at
 * a time and gets a new one whenever its result asks for a relaunch. Ledger and menu lines, where
 * they apply, come before the summary. The status is 0 for a good run, 1 for an unusable folder or
 * a failed run, and 2 for bad arguments.
 */
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "autoplay/Autoplay.h"
#include "devtools/MenuReadout.h"
#include "devtools/RunReadout.h"
#include "platform/app/Application.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"

namespace {

// Goes to stdout when help is asked for and to stderr when Parse fails. Nothing ties this text to
// the flags Parse knows, so a flag changed there must be changed here by hand.
constexpr const char* kUsage =
    "usage: autoplay [--levels N] [--seed N] [--data-dir DIR] [--die-at LEVEL]... "
    "[--stumble-at LEVEL]... [--no-continues]\n"
    "                [--touch] [--report-every N] [--max-frames N] [--trace] [--expect-no-deaths]\n"
    "                [--ledger-journal] [--kill-in-level N --kill-after FRAMES]\n"
    "                [--menu-play] [--days-per-level N] [--videos-every N]\n"
    "                [--device-model TEXT]\n"
    "  --levels N          levels to complete (default 30)\n"
    "  --seed N            seed of the game's random generator (default 1)\n"
    "  --data-dir DIR      folder for the save file and logs (a fresh folder: a fresh save)\n"
    "  --die-at LEVEL      let the runner die once in that level; may be given more than once\n"
    "  --stumble-at LEVEL  run into the track's border once in that level while a paper roll is\n"
    "                      owned, which brings the boss (and the roll to send it away); may be\n"
    "                      given more than once\n"
    "  --no-continues      after a death, take no continue (the level is replayed)\n"
    "  --touch             swipe with a finger instead of the arrow keys\n"
    "  --report-every N    a line every N levels: deaths, coins, score, memory, frame cost\n"
    "  --max-frames N      stop after N frames (default: no limit; a bot stuck for two minutes\n"
    "                      of play stops)\n"
    "  --trace             each state change and move on stderr, with the rows ahead\n"
    "  --expect-no-deaths  fail when the runner dies outside the tutorial and --die-at\n"
    "  --menu-play         between runs, collect gift popups and reached achievements, visit\n"
    "                      the menu's screens, buy and choose a character, spin the free\n"
    "                      wheel, collect the calendar's day, buy boosts and upgrades and skip a\n"
    "                      mission with coins now and then; with game days passing, leave the\n"
    "                      game at the menu for each new day and start it again\n"
    "  --videos-every N    with --menu-play, watch the rewarded videos offered (a continue,\n"
    "                      coins doubled, a gift, the wheel, the calendar, the shop's) in every\n"
    "                      N-th level, one of each kind (default 0: none)\n"
    "  --device-model TEXT report this device model; a TV's (\"Amazon AFTMM\") has the bot play\n"
    "                      every screen with the remote's arrows, Return and back key alone\n"
    "  --days-per-level N  the game's clock stands still at 2 March 2026, 09:00 UTC, plus N\n"
    "                      days for each level before the one in play\n"
    "  --ledger-journal    append every save's currencies to ledger-journal.txt in the data\n"
    "                      folder, and fail when the save loaded at a restart does not hold the\n"
    "                      last line's amounts\n"
    "  --kill-in-level N   kill the program (SIGKILL) in the N-th level of this run, --kill-after\n"
    "  --kill-after F      frames after that level begins (the level before it ends), wherever\n"
    "                      that falls; the journal notes what was not saved\n"
    "With VELLICOR_LEDGER_CHECK=1 every save is checked against the currency ledger, and\n"
    "a save that does not balance fails the run.\n";

template <class T>
bool Number(const char* text, T& out) {
    const std::string_view s(text);
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up: "12" passes, "12x" stops at the x, and an empty text has no
    // digits. from_chars also refuses a leading space or plus sign and a value that does not fit
    // T, and leaves out as it was on such an error.
    return error == std::errc() && end == s.data() + s.size();
}

// The options go on to the bot; the other fields are for main, which turns the journal flag into a
// path once the data folder is settled.
struct Arguments {
    Autoplay::AutoplayOptions options;
    std::string dataDir;
    bool expectNoDeaths = false;
    bool journal = false;
};

// Stops at the first bad argument and drops everything read so far. Given twice, a flag with a
// single value keeps the later one, while --die-at and --stumble-at add to their lists.
std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Reads the value after the current flag and steps over it only on success. With "--levels
        // 5" at 1 and 2, i becomes 2 here and the loop's own step moves it to 3. On failure i
        // still points at the flag, which the message names.
        const auto number = [&](auto& out) {
            if (value == nullptr || !Number(value, out)) {
                std::fprintf(stderr, "autoplay: %s needs a number\n", argv[i]);
                return false;
            }
            ++i;
            return true;
        };
        bool ok = true;
        if (arg == "--levels") {
            // A 0 parses as a number but fails the range test, so it too ends in the usage text
            // and status 2.
            ok = number(a.options.levels) && a.options.levels > 0;
        } else if (arg == "--seed") {
            ok = number(a.options.seed);
        } else if (arg == "--die-at") {
            int level = 0;
            ok = number(level);
            // After a failed read this pushes 0, which is never used: ok is false, and the whole
            // result is dropped below.
            a.options.dieAt.push_back(level);
        } else if (arg == "--stumble-at") {
            int level = 0;
            ok = number(level);
            a.options.stumbleAt.push_back(level);
        } else if (arg == "--kill-in-level") {
            ok = number(a.options.killAtLevel) && a.options.killAtLevel > 0;
        } else if (arg == "--kill-after") {
            ok = number(a.options.killAfterFrames) && a.options.killAfterFrames >= 0;
        } else if (arg == "--menu-play") {
            a.options.menuPlay = true;
        } else if (arg == "--days-per-level") {
            ok = number(a.options.daysPerLevel) && a.options.daysPerLevel >= 0;
        } else if (arg == "--videos-every") {
            ok = number(a.options.videoEvery) && a.options.videoEvery >= 0;
        } else if (arg == "--device-model" && value != nullptr) {
            // Takes effect during parsing, ahead of main's question whether this is a TV, which
            // also decides the screen's size. The flag without a value does not enter this branch
            // and ends as an unknown argument.
            Platform::Device::SetModel(value);
            ++i;
        } else if (arg == "--ledger-journal") {
            a.journal = true;
        } else if (arg == "--report-every") {
            ok = number(a.options.reportEvery);
        } else if (arg == "--max-frames") {
            ok = number(a.options.maxFrames);
        } else if (arg == "--data-dir" && value != nullptr) {
            // Empty must not mean the player's own folder.
            ok = *value != '\0';
            if (!ok)
                std::fprintf(stderr, "autoplay: --data-dir wants a folder\n");
            a.dataDir = value;
            ++i;
        } else if (arg == "--no-continues") {
            a.options.continues = false;
        } else if (arg == "--trace") {
            a.options.trace = true;
        } else if (arg == "--touch") {
            a.options.byTouch = true;
        } else if (arg == "--expect-no-deaths") {
            a.expectNoDeaths = true;
        } else {
            std::fprintf(stderr, "autoplay: unknown argument %s\n", argv[i]);
            ok = false;
        }
        if (!ok)
            return std::nullopt;
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    Platform::File::IgnoreFileSizeSignal();
    // Looked for only in first place; Parse has no help flag of its own.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const std::optional<Arguments> arguments = Parse(argc, argv);
    if (!arguments) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Empty here means that --data-dir was not given, since Parse refuses an empty value; the
    // folder's default path then stays. The path must be set before the folder is made and locked,
    // or those steps would act on the default one.
    if (!arguments->dataDir.empty())
        Platform::DataFolder::SetPath(arguments->dataDir);
    if (!Platform::DataFolder::EnsureExists())
        return 1;
    std::string busy;
    // Taken before the analytics sink and the journal path are set up in the same folder. On
    // failure busy holds the reason to print.
    if (!Platform::DataFolder::Lock(&busy)) {
        std::fprintf(stderr, "autoplay: %s\n", busy.c_str());
        return 1;
    }

    // Warnings and errors only: a long run's log is read for them.
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);
    // As the game's own headless run: seeded, no window, the first scene.
    Platform::HeadlessDriver::SeedRandom(arguments->options.seed);
    // A copy, because the parsed arguments are const and two options, tv and journal, are worked
    // out only now.
    Autoplay::AutoplayOptions options = arguments->options;
    options.tv = DevTools::MenuReadout::OnATv();
    // Headless the screen is an upright phone's; a TV's lies on its side.
    if (options.tv)
        Platform::Screen::SetResolution(1920, 1080);
    if (arguments->journal)
        options.journal = (Platform::DataFolder::Path() / "ledger-journal.txt").string();
    // A line at a time: a killed run keeps what it printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Declared outside the block below, so it outlives the bot and the worlds that may still write
    // to it while they are torn down.
    Platform::JsonLinesAnalyticsSink analytics(Platform::DataFolder::Path());
    Platform::AnalyticsSink::SetCurrent(&analytics);
    int status = 0;
    {
        // The world is declared after the bot and so is destroyed before it when the block ends.
        Autoplay::Autoplay bot(options, stdout);
        // A launch of the game a world; the menu play quits it for a new game day.
        auto world = std::make_unique<Platform::World>();
        bot.Start(*world);
        Autoplay::AutoplayResult r = bot.Run(*world);
        // One bot goes through all launches, and the report uses the result of the last Run. Stop
        // comes first, while the world it is given still exists.
        while (r.relaunch) {
            bot.Stop(*world);
            // Without this reset, the assignment below would build the new world while the old one
            // still stood.
            world.reset();
            // The last launch ended with a quit request; left set, it would still stand when the
            // next Run begins.
            Platform::Application::ClearQuitRequest();
            world = std::make_unique<Platform::World>();
            bot.Start(*world);
            r = bot.Run(*world);
        }
        // Before the results, which stay the closing line.
        const DevTools::LedgerReading ledger = DevTools::RunReadout::Ledger();
        // Prints nothing when checking is off. A single unbalanced save is enough for the other
        // branch, which fails the run even if the bot reached its goal.
        if (ledger.checking && ledger.unbalanced == 0) {
            std::printf("autoplay: ledger balanced after %lld saves\n",
                        static_cast<long long>(ledger.savesChecked));
        } else if (ledger.checking) {
            std::printf("autoplay: ledger unbalanced at %lld of %lld saves; the last: %s\n",
                        static_cast<long long>(ledger.unbalanced),
                        static_cast<long long>(ledger.savesChecked), ledger.lastImbalance.c_str());
            status = 1;
        }
        if (options.menuPlay) {
            const Autoplay::MenuPlayTally& m = r.menu;
            // Joined with commas: the separator is empty before the first name, so two screens
            // read "a, b" and none leaves the list blank.
            std::string screens;
            for (const std::string& s : m.screens)
                screens += (screens.empty() ? "" : ", ") + s;
            std::printf("autoplay: screens visited %zu: %s\n", m.screens.size(), screens.c_str());
            std::printf("autoplay: launches %d\n", r.launches);
            std::printf("autoplay: ledger changes by reason: %s\n",
                        DevTools::MenuReadout::LedgerChangesByReason().c_str());
            std::printf(
                "autoplay: menu: characters bought %d, chosen %s, worn in %d run(s) since, not in "
                "%d; free spins %d; calendar days %d; word gifts %d; videos %d; boosts %d; "
                "clicks %d, remote keys %d, unreachable %d\n",
                m.charactersBought, m.chosen.empty() ? "none" : m.chosen.c_str(), m.runsWearingIt,
                m.runsNotWearingIt, m.freeSpins, m.calendarDays, m.wordGifts, m.videos, m.boosts,
                m.clicks, m.remoteKeys, m.unreachable);
        }
        // The last two fields work as a pair: both are empty for a finished run, else they add ",
        // stopped: " and the reason.
        std::printf(
            "autoplay %s: seed %d, %d level(s) completed (levels %d to %d), deaths %d "
            "(unplanned %d), coins %d, score %lld, %lld frames, moves: %d lane changes, %d jumps, "
            "%d slides, power-ups: magnet %d, jetpack %d, 2X %d, boots %d, hoverboard %d, "
            "throws %d, menu presses %d%s%s\n",
            Platform::Application::version().c_str(), arguments->options.seed, r.levelsCompleted,
            r.firstLevel, r.lastLevel, r.deaths, r.unplannedDeaths, r.coins, r.score,
            static_cast<long long>(r.frames), r.laneChanges, r.jumps, r.slides, r.powerUps.magnet,
            r.powerUps.jetpack, r.powerUps.x2, r.powerUps.boots, r.powerUps.hoverboard, r.throws,
            r.menuPresses,
            r.finished ? "" : ", stopped: ", r.finished ? "" : r.stoppedBecause.c_str());
        bot.Stop(*world);
        // Read after Stop, so a problem noted while stopping would count as well.
        if (bot.journal().problems() > 0)
            status = 1;
        // A run that stopped early fails whatever else went well. Deaths count only with
        // --expect-no-deaths, and then only unplanned ones: 3 deaths with 0 unplanned still pass.
        // Status is only ever raised to 1, so an earlier failure is not lost.
        if (!r.finished || (arguments->expectNoDeaths && r.unplannedDeaths > 0))
            status = 1;
    }
    // The sink is a local of main, so the global pointer to it must be cleared before main returns
    // and destroys it.
    Platform::AnalyticsSink::SetCurrent(nullptr);
    return status;
}
