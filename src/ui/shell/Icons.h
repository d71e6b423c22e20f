#pragma once

namespace Vellicor::Icons {

// The sprites of the interface's one set of icons (assets/Sprites/Icons/, drawn
// by tools/make_icons.py). An image that names one shows its picture, untinted
// when its colour is white.
inline constexpr const char* kCoin = "Icons/Coin";
inline constexpr const char* kGem = "Icons/Gem";
inline constexpr const char* kHoverboard = "Icons/Hoverboard";
inline constexpr const char* kRoll = "Icons/Roll";
inline constexpr const char* kMagnet = "Icons/Magnet";
inline constexpr const char* kJetpack = "Icons/Jetpack";
inline constexpr const char* kMultiplier2X = "Icons/Multiplier2X";
inline constexpr const char* kBoots = "Icons/Boots";
inline constexpr const char* kGift = "Icons/Gift";
inline constexpr const char* kLock = "Icons/Lock";
inline constexpr const char* kStar = "Icons/Star";
inline constexpr const char* kPortraitFrame = "Icons/PortraitFrame";
inline constexpr const char* kPlus = "Icons/Plus";
inline constexpr const char* kVideo = "Icons/Video";
inline constexpr const char* kWheel = "Icons/Wheel";
inline constexpr const char* kTrophy = "Icons/Trophy";
inline constexpr const char* kVault = "Icons/Vault";
inline constexpr const char* kPremiumChest = "Icons/PremiumChest";
inline constexpr const char* kNoAds = "Icons/NoAds";
// A finished mission or a collected achievement.
inline constexpr const char* kMissionDone = "Icons/MissionDone";
// The daily calendar's marks and day tiles, the prize wheel's lights.
inline constexpr const char* kCheck = "Icons/Check";
inline constexpr const char* kCross = "Icons/Cross";
inline constexpr const char* kQuestion = "Icons/Question";
inline constexpr const char* kDayLocked = "Icons/DayLocked";
inline constexpr const char* kDayOpen = "Icons/DayOpen";
inline constexpr const char* kDayDone = "Icons/DayDone";
inline constexpr const char* kLightOn = "Icons/LightOn";
inline constexpr const char* kLightOff = "Icons/LightOff";
inline constexpr const char* kWheelFace = "Icons/WheelFace";
inline constexpr const char* kWheelPointer = "Icons/WheelPointer";
// Shown by a gift whose reward type has no picture of its own.
inline constexpr const char* kPlaceholder = "Icons/Placeholder";
// The navigation bar's symbols.
inline constexpr const char* kNavHome = "Icons/NavHome";
inline constexpr const char* kNavDaily = "Icons/NavDaily";
inline constexpr const char* kNavShop = "Icons/NavShop";
inline constexpr const char* kNavGoals = "Icons/NavGoals";
inline constexpr const char* kNavSettings = "Icons/NavSettings";
// The settings screen's switches, on and off.
inline constexpr const char* kSoundOn = "Icons/SoundOn";
inline constexpr const char* kSoundOff = "Icons/SoundOff";
inline constexpr const char* kMusicOn = "Icons/MusicOn";
inline constexpr const char* kMusicOff = "Icons/MusicOff";
inline constexpr const char* kHapticOn = "Icons/HapticOn";
inline constexpr const char* kHapticOff = "Icons/HapticOff";

}  // namespace Vellicor::Icons
