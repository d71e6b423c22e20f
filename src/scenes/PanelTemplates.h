#pragma once

#include "platform/core/Template.h"

namespace Vellicor {
class LevelProgressionStatus;
class ReferenceManager;
}  // namespace Vellicor

namespace Vellicor::Scenes {

// What the panels' templates hand over to the rest of the scene when the UI
// manager creates them: the reference holder's buttons and panels, and the
// level progress bar's parts. Either may be null (a scene without it).
struct InterfaceLinks {
    ReferenceManager* references = nullptr;
    LevelProgressionStatus* levelProgress = nullptr;
};

// One template per panel of the two canvases, each in a file of its own, so
// that each screen's builder is filled apart from the others. Every panel is
// stored switched off and placed as the canvas expects it. A panel whose
// screen comes later stands with its title (StandInPanel).

// The menu canvas, in drawing order.
Platform::Template HomePanelTemplate(const InterfaceLinks& links);
Platform::Template DailyChallengesPanelTemplate(const InterfaceLinks& links);
Platform::Template ShopPanelTemplate(const InterfaceLinks& links);
Platform::Template GoalsPanelTemplate(const InterfaceLinks& links);
Platform::Template SettingsPanelTemplate(const InterfaceLinks& links);
Platform::Template LeaderboardPanelTemplate();
Platform::Template SpinnerPanelTemplate();
Platform::Template CharacterPanelTemplate();
Platform::Template MenuHeaderTemplate();
Platform::Template NavigationBarTemplate();
Platform::Template TvRemoteTemplate();
Platform::Template RatePopupTemplate();
Platform::Template VaultPopupTemplate();
Platform::Template ExitPanelTemplate();

// The in-run canvas, in drawing order.
Platform::Template AbilityHolderTemplate();
Platform::Template LevelProgressionTemplate(const InterfaceLinks& links);
Platform::Template ThrowingButtonTemplate();
Platform::Template ContinuePanelTemplate(const InterfaceLinks& links);
Platform::Template InGameHeaderTemplate(const InterfaceLinks& links);
Platform::Template WordCollectPopupTemplate();
Platform::Template LetterSlotTemplate();
Platform::Template PausePanelTemplate(const InterfaceLinks& links);
Platform::Template LevelStatusPanelTemplate(const InterfaceLinks& links);
Platform::Template HoverboardPopupTemplate();
Platform::Template ToiletpaperPopupTemplate();
Platform::Template CoinGemPopupTemplate();

// A gift popup of the gift queue, made for each gift and gone once collected.
Platform::Template GiftPopupTemplate();

// The paper roll that a throw lets go.
const Platform::Template& ThrowableTemplate();

}  // namespace Vellicor::Scenes
