#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progress/SaveEnumerations.h"
#include "track/Environment.h"

namespace Platform {
class World;
}

namespace DevTools {

/*
 * What the programs that watch the game set up around it, as a player could
 * not: the game started in a world, the save moved to another level, the pool
 * grown. The game itself runs untouched.
 */
class RunSetup {
  public:
    // The game's scenes listed for the scene manager, and the first (the
    // splash) loading, as the game starts.
    static void LoadTheGame(Platform::World& world);

    // Before the game starts: the splash's consent notice accepted, kept in
    // the data folder's preferences as its Accept button keeps it, for a run
    // without a player to press it. False when it could not be written.
    static bool AcceptConsent();
    // Whether the splash shows its consent notice now.
    static bool ConsentNoticeShown(Platform::World& world);

    // The game's start-up check of its content folder (scenes/GameContent.h),
    // run before the game: why the content is refused ("" when it passes). The
    // splash of refused content says so in place of the loading bar.
    static const std::string& CheckTheContent();
    // What the last check said.
    static const std::string& ContentRefusal();

    // Once the save is read (the game's ApplicationStart state): the save's
    // level (0 keeps it; another than the first skips the tutorial) and the
    // environment of its last level, which the first plan reads; the header
    // and the level bar are shown again from it. False before the save is read.
    static bool MoveSaveTo(int level, std::optional<Vellicor::Environment> environment);

    // Parks `count` more idle pieces in the pool: coins, the most plentiful
    // kind. False when there is no pool yet.
    static bool GrowPool(int count);

    // Switches a power-up on as its pick-up (or, for "hoverboard", the double
    // tap) would: "hoverboard", "magnet", "2x" or "jetpack". False without a
    // runner or for another name.
    static bool SwitchOn(std::string_view powerUp);

    // The runner dies as a head-on crash kills it. False without a runner.
    static bool Crash();

    // The track's end of the level, as its tracker raises it past the end
    // segment's middle. False without a track.
    static bool EndTheLevel();
    // A purchase of a catalogue product asked for as a store button asks
    // (through the connection check and the store). False without the
    // purchase manager.
    static bool Buy(const std::string& productId);

    // Brings the boss in behind the runner as a first stumble does (the
    // runner marked stumbled). False without a runner and a boss.
    static bool BringTheBoss();
    // A gift queued through the interface's gift queue, as a reward's granter
    // queues it. False before the interface has started.
    static bool QueueGift(Vellicor::RewardType type, const std::string& text, int amount,
                          bool doubleOption);
    // The save's coins, gems, hoverboards and rolls, each left as it is when
    // negative. False before the save is read.
    static bool SetWallet(int coins, int gems, int hoverboards, int rolls);
    // Opens a panel that no button of the game leads to yet (or, for the
    // leaderboard, one whose button the home panel keeps hidden) by its own
    // action: "leaderboard", "vault", "rate" or "tv-remote". False for another
    // name or before the interface has started.
    static bool OpenPanelDirectly(std::string_view panel);
    // Owns and chooses the catalogue's character of that uniqueId or in-game
    // name, as its panel's Select would (the runner and the boss dressed, the
    // save written), the showcase left resting on the character after it.
    // False for a name the catalogue lacks or before the showcase is up.
    static bool PlayAs(std::string_view character);
    // The daily challenge screen over a calendar with a day in each state
    // (collected, missed, waiting for a video, unlocked, locked) and today's
    // word two letters found. False before the interface and the calendar
    // have started.
    static bool ShowDailySample();
    // A letter of today's word picked up as the track's pick-up counts it:
    // the run's word popup spells the word. False before the interface has
    // started.
    static bool PickUpLetter();
};

}  // namespace DevTools
