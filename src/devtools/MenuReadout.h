#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {
class World;
}

namespace DevTools {

/*
 * What the menu shows a player between runs, for a tool that plays it: a
 * button's caption, which calendar day is there to collect, whether the wheel
 * offers its free spin, and which character the save has chosen and the
 * runner wears.
 */
class MenuReadout {
  public:
    // The text on the first switched-on button of that name, or empty.
    static std::string Caption(Platform::World& world, std::string_view button);
    // The calendar's day (from 0) that a press collects now, or -1.
    static int CalendarDayDue();
    // The calendar's day that a video would unlock now, or -1.
    static int CalendarDayByVideo();
    static bool FreeSpinDue();  // the wheel's free spin is offered
    // The save's next free spin, in seconds of the game's clock; 0 without a save.
    static std::int64_t NextFreeSpinSeconds();
    static std::string ChosenCharacter();  // the save's chosen character's id
    // The character whose model the runner wears now (by its model), or empty.
    static std::string WornCharacter();
    static bool Owns(std::string_view character);
    static bool OnATv();
    // The currency changes the ledger applied in this process, by reason:
    // "RunCoins 12, GiftCollected 40, ..." (reasons with none left out).
    static std::string LedgerChangesByReason();  // the device model is a TV's, as the game tells it
};

}  // namespace DevTools
