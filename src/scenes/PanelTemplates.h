#pragma once

#include "platform/core/Template.h"

namespace Vellicor::Scenes {

// One template per panel of the two canvases, each in a file of its own, so
// that each screen's builder is filled apart from the others. Every panel is
// stored switched off and placed as the canvas expects it; as it is created it
// hands the parts the scene's holders keep to them (SceneReferences.h). A panel
// whose screen comes later stands with its title (StandInPanel).

// The menu canvas, in drawing order.
Platform::Template HomePanelTemplate();
Platform::Template DailyChallengesPanelTemplate();
Platform::Template ShopPanelTemplate();
// The second shop, which the game scene does not carry.
Platform::Template ShopPanel1Template();
Platform::Template GoalsPanelTemplate();
Platform::Template SettingsPanelTemplate();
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
Platform::Template LevelProgressionTemplate();
Platform::Template ThrowingButtonTemplate();
Platform::Template ContinuePanelTemplate();
Platform::Template InGameHeaderTemplate();
Platform::Template WordCollectPopupTemplate();
Platform::Template LetterSlotTemplate();
Platform::Template PausePanelTemplate();
Platform::Template LevelStatusPanelTemplate();
Platform::Template HoverboardPopupTemplate();
Platform::Template ToiletpaperPopupTemplate();
Platform::Template CoinGemPopupTemplate();
// The second coin and gem popup, which the game scene does not carry.
Platform::Template CoinGemPopup1Template();
// The mission tutorial's blocker over them all.
Platform::Template CanvasBlockerTemplate();

// A gift popup of the gift queue, made for each gift and gone once collected.
Platform::Template GiftPopupTemplate();

// The paper roll that a throw lets go.
const Platform::Template& ThrowableTemplate();

}  // namespace Vellicor::Scenes
