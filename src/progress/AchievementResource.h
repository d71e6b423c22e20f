/*
 * Keeps the running totals that achievements are measured by, as plain integers starting at zero.
 * AchievementManager picks one through a pointer to member, and Fields hands the same members to a
 * visitor by name.
 */
#pragma once

namespace Vellicor {

// Lifetime counters that achievements compare against; never reset.
struct AchievementResource {
    // The counters share the type int because CounterOf returns pointers to int members; one of
    // another type couldn't be returned there.
    int CoinCollection = 0;
    int MagnetCollection = 0;
    int JetpackCollection = 0;
    int MultiplierCollection = 0;
    int SuperJumpCollection = 0;
    int LaneSwitchInteraction = 0;
    int JumpInteraction = 0;
    int SlideInteraction = 0;
    int UseHoverboard = 0;
    int UseToiletPaperRoll = 0;
    int TotalScore = 0;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        // The name is a separate string, so renaming the member alone doesn't change it.
        visit("CoinCollection", self.CoinCollection);
        visit("MagnetCollection", self.MagnetCollection);
        visit("JetpackCollection", self.JetpackCollection);
        visit("MultiplierCollection", self.MultiplierCollection);
        visit("SuperJumpCollection", self.SuperJumpCollection);
        visit("LaneSwitchInteraction", self.LaneSwitchInteraction);
        visit("JumpInteraction", self.JumpInteraction);
        visit("SlideInteraction", self.SlideInteraction);
        visit("UseHoverboard", self.UseHoverboard);
        visit("UseToiletPaperRoll", self.UseToiletPaperRoll);
        visit("TotalScore", self.TotalScore);
    }
};

}  // namespace Vellicor
