// The bot's play between runs: the menu's tour, its panels, the videos
// offered, and pressing buttons by a click or, on a TV, by the remote alone.
#include <algorithm>
#include <cstdio>
#include <string>

#include "autoplay/Autoplay.h"
#include "devtools/MenuReadout.h"
#include "devtools/RunReadout.h"
#include "devtools/ScreenReadout.h"
#include "platform/app/InputScriptSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIModule.h"

namespace Autoplay {

namespace {

using DevTools::MenuReadout;
using DevTools::RunReadout;
using Platform::KeyCode;

// The tour before a run, a screen and back: a step whose button does not come
// within its wait (a screen this build lacks) is passed. A step with a price
// in coins is taken only while the save holds that many; a repeated one is
// pressed while it can be; a step with a panel plays the panel it opens.
struct TourStep {
    const char* button;
    std::int64_t waitFrames = 30;
    int coins = 0;
    bool repeat = false;
    MenuPanel panel = MenuPanel::None;
};
constexpr TourStep kTour[] = {
    {"Missions Button"},
    {"Awards Button"},
    {"Collect Reward Button", 30, 0, true},  // every reached achievement
    {"Missions Tab Button"},
    {"Home Button"},
    {"Character Button", 90, 0, false, MenuPanel::Character},
    {"Shop Button", 90},
    {"Boosts Button", 30, 0, false, MenuPanel::Boosts},
    {"Upgrade Button", 30, 1500},  // the first upgrade not at its top; refused, the Store shows
    {"Rewards Button", 30, 0, false, MenuPanel::Rewards},
    {"Store Button"},
    {"Home Button"},
    {"Daily Challenge Button", 30, 0, false, MenuPanel::Calendar},
    {"Home Button"},
    {"Level Vault Button"},
    {"Continue Button"},
    {"Premium Vault Button", 60},
    {"Continue Button"},
    {"Spinner Button", 90, 0, false, MenuPanel::Wheel},
    {"Settings Button", 120},
    {"Home Button"},
};
constexpr std::size_t kSteps = sizeof(kTour) / sizeof(kTour[0]);

// A panel that has not shown this long after its button's press is not there.
constexpr std::int64_t kPanelShowsWithin = 90;
// Nothing the bot does on a panel takes longer (the wheel turns for seconds,
// a video plays for five).
constexpr std::int64_t kPanelAtMost = 60 * 30;
// Boosts are bought while the save keeps this many coins besides, and the
// stock of boards or rolls is below the next.
constexpr int kBoostReserve = 1000;
constexpr int kBoostStock = 3;
// On a TV a press is given up after this many arrows toward one button.
constexpr int kMostArrowsPerPress = 40;
// A button shown under a popup (a gift's, a video's) is waited for this long.
constexpr std::int64_t kCoveredAtMost = 60 * 12;
// A rewarded video plays for five seconds; its gift follows.
constexpr std::int64_t kVideoFrames = 60 * 7;
// The characters' panel is browsed this many times to the right at most.
constexpr int kMostBrowsing = 6;

// A caption "1500 Coins" is a price in coins.
int CoinPrice(const std::string& caption) {
    const std::size_t space = caption.find(" Coins");
    if (space == std::string::npos || space == 0)
        return -1;
    try {
        return std::stoi(caption.substr(0, space));
    } catch (...) {
        return -1;
    }
}

bool Inside(const Platform::GameObject& object, const char* within) {
    for (const Platform::Transform* t = object.transform()->parent(); t != nullptr;
         t = t->parent()) {
        if (t->gameObject()->name() == within)
            return true;
    }
    return false;
}

// The pressable button of that name inside the object named `within`, or null.
Platform::Button* PressableIn(Platform::World& world, const char* within, const char* button) {
    for (Platform::Button* b : world.FindObjectsOfType<Platform::Button>()) {
        if (b->name() == button && Inside(*b->gameObject(), within) &&
            Platform::InputScriptSource::CanPress(world, *b))
            return b;
    }
    return nullptr;
}

// Shown, but under a popup or not yet pressable.
bool Covered(Platform::World& world, const char* button) {
    for (const DevTools::ScreenReading& screen : DevTools::ScreenReadout(world).Read()) {
        for (const DevTools::ButtonReading& b : screen.buttons) {
            if (b.name == button)
                return true;
        }
    }
    return false;
}

std::string CaptionOf(const Platform::Button& button) {
    const auto* text = button.gameObject()->GetComponentInChildren<Platform::Text>();
    return text != nullptr ? text->text : std::string();
}

}  // namespace

bool Autoplay::Press(Platform::World& world, const char* button) {
    pressed_ = false;
    return PressFound(world, DevTools::ScreenReadout(world).Pressable(button), button);
}

bool Autoplay::PressIn(Platform::World& world, const char* within, const char* button) {
    pressed_ = false;
    return PressFound(world, PressableIn(world, within, button), button);
}

bool Autoplay::PressFound(Platform::World& world, Platform::Button* found, const char* button) {
    if (found == nullptr)
        return false;
    if (options_.tv)
        return SteerTo(world, *found, button);
    hands_.Click(found->rectTransform()->worldRect().center());
    ++menu_.clicks;
    pressed_ = true;
    return true;
}

// Return once the focus is on the button; else the first arrow of the
// shortest way there. The back key stands in for Home or a close button that
// no arrows reach.
bool Autoplay::SteerTo(Platform::World& world, Platform::Button& button, const char* name) {
    if (steering_ != &button) {
        steering_ = &button;
        arrowsGiven_ = 0;
    }
    const auto give = [this](KeyCode key) {
        if (!hands_.CanPress(key))
            return;
        hands_.PressKey(key);
        ++menu_.remoteKeys;
    };
    Platform::GameObject* focused = FocusSteering::Focused();
    if (focused == button.gameObject()) {
        if (!hands_.CanPress(KeyCode::Return))
            return true;
        give(KeyCode::Return);
        pressed_ = true;
        steering_ = nullptr;
        if (options_.trace)
            std::fprintf(stderr, "TRACE frame %lld: Return on %s after %d arrow(s)\n",
                         static_cast<long long>(frame_), name, arrowsGiven_);
        return true;
    }
    const auto* from = focused != nullptr && focused->activeInHierarchy()
                           ? focused->GetComponent<Platform::Selectable>()
                           : nullptr;
    std::optional<KeyCode> arrow;
    if (from == nullptr || !from->IsInteractable())
        arrow = KeyCode::DownArrow;  // a key that finds no focus gives it to the default
    else if (arrowsGiven_ < kMostArrowsPerPress)
        arrow = FocusSteering::FirstArrow(world, *from, button);
    if (!arrow) {
        const std::string_view wanted(name);
        if ((wanted == "Home Button" || wanted == "Close Button") &&
            hands_.CanPress(KeyCode::Escape)) {
            give(KeyCode::Escape);
            pressed_ = true;
            steering_ = nullptr;
            return true;
        }
        ++menu_.unreachable;
        steering_ = nullptr;
        if (options_.trace)
            std::fprintf(stderr, "TRACE frame %lld: no arrows reach %s from %s\n",
                         static_cast<long long>(frame_), name,
                         focused != nullptr ? focused->name().c_str() : "nothing");
        return false;
    }
    if (hands_.CanPress(*arrow)) {
        give(*arrow);
        ++arrowsGiven_;
        if (options_.trace)
            std::fprintf(stderr, "TRACE frame %lld: arrow %d from %s toward %s\n",
                         static_cast<long long>(frame_), static_cast<int>(*arrow),
                         focused != nullptr ? focused->name().c_str() : "nothing", name);
    }
    return true;
}

void Autoplay::NoteTheScreens(Platform::World& world) {
    for (const DevTools::ScreenReading& screen : DevTools::ScreenReadout(world).Read()) {
        if (std::find(menu_.screens.begin(), menu_.screens.end(), screen.name) ==
            menu_.screens.end())
            menu_.screens.push_back(screen.name);
    }
}

bool Autoplay::WatchAVideo(int kind) {
    if (options_.videoEvery <= 0 || LevelInPlay() % options_.videoEvery != 0)
        return false;
    const auto k = static_cast<std::size_t>(kind);
    if (videoIn_.size() <= k)
        videoIn_.resize(k + 1, -1);
    return videoIn_[k] != LevelInPlay();
}

void Autoplay::Watched(int kind) {
    const auto k = static_cast<std::size_t>(kind);
    if (videoIn_.size() <= k)
        videoIn_.resize(k + 1, -1);
    videoIn_[k] = LevelInPlay();
    ++menu_.videos;
}

void Autoplay::CheckTheCharacterWorn() {
    if (!options_.menuPlay || menu_.charactersBought == 0)
        return;
    if (MenuReadout::WornCharacter() == MenuReadout::ChosenCharacter())
        ++menu_.runsWearingIt;
    else
        ++menu_.runsNotWearingIt;
}

bool Autoplay::PlayTheMenu(Platform::World& world) {
    // The tutorial's level comes first; the menu holds nothing before it.
    if (LevelInPlay() <= 1)
        return false;
    // The tour starts from the menu, where play is offered.
    if (touredLevel_ != LevelInPlay()) {
        // A new game day since the launch: the day's gifts wait for the next one.
        if (options_.daysPerLevel > 0 && launchLevel_ >= 0 && launchLevel_ != LevelInPlay())
            return LeaveTheGame(world);
        if (DevTools::ScreenReadout(world).Pressable("Start Run Button") == nullptr)
            return false;
        touredLevel_ = LevelInPlay();
        tourStep_ = 0;
        stepSince_ = frame_;
        panel_ = MenuPanel::None;
    }
    if (panel_ != MenuPanel::None) {
        if (frame_ - panelSince_ < kPanelAtMost && PlayThePanel(world)) {
            stepSince_ = frame_;
            return true;
        }
        panel_ = MenuPanel::None;
        stepSince_ = frame_;
    }
    if (tourStep_ >= kSteps)
        return false;
    const TourStep& step = kTour[tourStep_];
    const char* button = step.button;
    if (RunReadout::Coins() < step.coins) {
        ++tourStep_;
        stepSince_ = frame_;
    } else if (Press(world, button)) {
        if (pressed_) {
            ++menuPresses_;
            if (options_.trace)
                std::fprintf(stderr, "TRACE frame %lld: menu play presses %s\n",
                             static_cast<long long>(frame_), button);
            if (!step.repeat) {
                ++tourStep_;
                panel_ = step.panel;
                panelSince_ = frame_;
                panelMoves_ = 0;
                panelActed_ = false;
            }
        }
        stepSince_ = frame_;
    } else if (frame_ - stepSince_ > step.waitFrames &&
               (frame_ - stepSince_ > kCoveredAtMost || !Covered(world, button))) {
        if (options_.trace)
            TracePassed(world, button);
        ++tourStep_;
        stepSince_ = frame_;
    }
    if (tourStep_ >= kSteps && panel_ == MenuPanel::None) {
        // Back where play is offered, whichever screen the tour ended on.
        Press(world, "Home Button");
        return false;
    }
    return true;
}

// What the step's button waited under: the screens, and what lies over its centre.
void Autoplay::TracePassed(Platform::World& world, const char* button) {
    std::fprintf(stderr, "TRACE frame %lld: menu play passes %s; screens: %s\n",
                 static_cast<long long>(frame_), button,
                 DevTools::ScreenReadout::Describe(DevTools::ScreenReadout(world).Read()).c_str());
    for (Platform::Button* b : world.FindObjectsOfType<Platform::Button>()) {
        if (b->name() != button || !b->gameObject()->activeInHierarchy())
            continue;
        const Platform::Graphic* hit =
            Platform::UIModule::For(world).Raycast(b->rectTransform()->worldRect().center());
        std::fprintf(stderr, "  over its centre: %s (interactable %d)\n",
                     hit != nullptr ? hit->gameObject()->name().c_str() : "nothing",
                     b->IsInteractable());
    }
}

bool Autoplay::LeaveTheGame(Platform::World& world) {
    DevTools::ScreenReadout screens(world);
    if (screens.Shows("Exit Panel")) {
        if (Press(world, "Quit Button") && pressed_ && options_.trace)
            std::fprintf(stderr, "TRACE frame %lld: menu play quits the game for a new day\n",
                         static_cast<long long>(frame_));
        return true;
    }
    if (screens.Pressable("Start Run Button") == nullptr)
        return false;
    // The back key at the menu asks whether to leave.
    if (frame_ >= backKeyAt_ + 30 && hands_.CanPress(KeyCode::Escape)) {
        hands_.PressKey(KeyCode::Escape);
        backKeyAt_ = frame_;
        if (options_.tv)
            ++menu_.remoteKeys;
    }
    return true;
}

bool Autoplay::PlayThePanel(Platform::World& world) {
    switch (panel_) {
        case MenuPanel::Character:
            return ShopForACharacter(world);
        case MenuPanel::Boosts:
            return BuyABoost(world);
        case MenuPanel::Rewards:
            return WatchForRewards(world);
        case MenuPanel::Calendar:
            return CollectTheCalendar(world);
        case MenuPanel::Wheel:
            return SpinTheWheel(world);
        case MenuPanel::None:
            break;
    }
    return false;
}

// The panel shows the chosen character first: the bot browses to the right
// for one it can pay for in coins, buys it, and selects it (which closes the
// panel); else it closes the panel.
bool Autoplay::ShopForACharacter(Platform::World& world) {
    DevTools::ScreenReadout screens(world);
    if (!screens.Shows("Character Panel"))
        return frame_ - panelSince_ < kPanelShowsWithin && !panelActed_;
    const std::string caption = MenuReadout::Caption(world, "Character Select Button");
    const int price = CoinPrice(caption);
    if (panelActed_ && caption == "Select") {
        if (Press(world, "Character Select Button") && pressed_) {
            ++menuPresses_;
            if (options_.trace)
                std::fprintf(stderr, "TRACE frame %lld: menu play selects the character bought\n",
                             static_cast<long long>(frame_));
        }
        return true;  // until the panel closes
    }
    if (!panelActed_ && price > 0 && RunReadout::Coins() >= price) {
        if (Press(world, "Character Select Button") && pressed_) {
            ++menuPresses_;
            ++menu_.charactersBought;
            panelActed_ = true;
            if (options_.trace)
                std::fprintf(stderr, "TRACE frame %lld: menu play buys the character for %d\n",
                             static_cast<long long>(frame_), price);
        }
        return true;
    }
    if (!panelActed_ && panelMoves_ < kMostBrowsing && Press(world, "Right Button")) {
        if (pressed_)
            ++panelMoves_;
        return true;
    }
    if (Press(world, "Close Button")) {
        if (pressed_)
            ++menuPresses_;
        return !pressed_;
    }
    return false;
}

// The free spin when it is due, else a video's spin now and then; the prize's
// popup is collected as every gift is, and the popup closed once the wheel
// has stopped.
bool Autoplay::SpinTheWheel(Platform::World& world) {
    DevTools::ScreenReadout screens(world);
    if (!screens.Shows("Spinner Panel"))
        return frame_ - panelSince_ < kPanelShowsWithin && !panelActed_;
    if (!panelActed_) {
        const bool free = MenuReadout::FreeSpinDue();
        constexpr int kWheelVideo = 0;
        if (screens.Pressable("Spin Button") != nullptr && (free || WatchAVideo(kWheelVideo))) {
            const std::int64_t before = MenuReadout::NextFreeSpinSeconds();
            if (Press(world, "Spin Button") && pressed_) {
                ++menuPresses_;
                if (options_.trace)
                    std::fprintf(stderr, "TRACE frame %lld: menu play spins the wheel (%s)\n",
                                 static_cast<long long>(frame_), free ? "free" : "a video's");
                panelActed_ = true;
                spinBefore_ = free ? before : -1;
                if (!free)
                    Watched(kWheelVideo);
            }
            return true;
        }
        if (frame_ - panelSince_ < 30)
            return true;  // the button's caption settles once the popup is up
    } else if (spinBefore_ >= 0 && MenuReadout::NextFreeSpinSeconds() > spinBefore_) {
        ++menu_.freeSpins;
        spinBefore_ = -1;
    }
    if (Press(world, "Close Button")) {
        if (pressed_) {
            ++menuPresses_;
            if (options_.trace)
                std::fprintf(stderr, "TRACE frame %lld: menu play closes the wheel, free %d: %s\n",
                             static_cast<long long>(frame_), MenuReadout::FreeSpinDue(),
                             DevTools::ScreenReadout::Describe(screens.Read()).c_str());
        }
        return !pressed_;
    }
    return true;  // the wheel turns; its close button comes back once it stops
}

// The day due, or now and then the day a video unlocks; the word's gift once
// the word is found.
bool Autoplay::CollectTheCalendar(Platform::World& world) {
    DevTools::ScreenReadout screens(world);
    if (!screens.Shows("Daily Challenges Panel"))
        return frame_ - panelSince_ < kPanelShowsWithin && panelMoves_ == 0;
    if (panelMoves_ == 0) {
        int day = MenuReadout::CalendarDayDue();
        constexpr int kCalendarVideo = 1;
        const bool video =
            day < 0 && MenuReadout::CalendarDayByVideo() >= 0 && WatchAVideo(kCalendarVideo);
        if (video)
            day = MenuReadout::CalendarDayByVideo();
        if (day < 0) {
            panelMoves_ = 1;
            return true;
        }
        const std::string name = "Day " + std::to_string(day + 1);
        if (Press(world, name.c_str())) {
            if (pressed_) {
                ++menuPresses_;
                panelMoves_ = 1;
                if (video)
                    Watched(kCalendarVideo);
                else
                    ++menu_.calendarDays;
            }
            return true;
        }
        panelMoves_ = 1;
        return true;
    }
    if (panelMoves_ == 1) {
        if (Press(world, "Word Gift Collect Button")) {
            if (pressed_) {
                ++menuPresses_;
                ++menu_.wordGifts;
                panelMoves_ = 2;
            }
            return true;
        }
        panelMoves_ = 2;
    }
    return false;
}

// A board (or a roll, whichever stock is lower) for coins the save can spare.
bool Autoplay::BuyABoost(Platform::World& world) {
    DevTools::ScreenReadout screens(world);
    if (!screens.Shows("Shop Panel") && frame_ - panelSince_ < kPanelShowsWithin)
        return true;
    if (panelActed_)
        return false;
    const int boards = RunReadout::Hoverboards();
    const int rolls = RunReadout::PaperRolls();
    if (std::min(boards, rolls) >= kBoostStock)
        return false;
    const char* card = boards <= rolls ? "Hoverboard Boost" : "Roll Boost";
    const Platform::Button* buy = PressableIn(world, card, "Buy Button");
    if (buy == nullptr)
        return frame_ - panelSince_ < 30;
    const int price = CoinPrice(CaptionOf(*buy) + " Coins");
    if (price <= 0 || RunReadout::Coins() < kBoostReserve + price)
        return false;
    if (PressIn(world, card, "Buy Button")) {
        if (pressed_) {
            ++menuPresses_;
            ++menu_.boosts;
            panelActed_ = true;
            if (options_.trace)
                std::fprintf(stderr, "TRACE frame %lld: menu play buys a boost of %s\n",
                             static_cast<long long>(frame_), card);
        }
        return !pressed_;
    }
    return frame_ - panelSince_ < 30;
}

bool Autoplay::BuyTheOffer(Platform::World& world) {
    const Platform::Button* buy = DevTools::ScreenReadout(world).Pressable("Coin Buy Button");
    if (buy == nullptr || offerBoughtIn_ == LevelInPlay())  // one a level
        return false;
    const int price = CoinPrice(CaptionOf(*buy) + " Coins");
    if (price <= 0 || RunReadout::Coins() < kBoostReserve + price)
        return false;
    if (Press(world, "Coin Buy Button") && pressed_) {
        offerBoughtIn_ = LevelInPlay();
        ++menuPresses_;
        ++menu_.boosts;
        if (options_.trace)
            std::fprintf(stderr, "TRACE frame %lld: menu play buys the run's offer for %d\n",
                         static_cast<long long>(frame_), price);
    }
    return true;
}

// The shop's free videos (coins, gems, boards, rolls), one a level now and then.
bool Autoplay::WatchForRewards(Platform::World& world) {
    constexpr int kShopVideo = 2;
    if (panelActed_)
        return frame_ - panelSince_ < kVideoFrames;  // the video plays, its gift comes
    if (!WatchAVideo(kShopVideo))
        return false;
    if (Press(world, "Video Button")) {
        if (pressed_) {
            ++menuPresses_;
            Watched(kShopVideo);
            panelActed_ = true;
            panelSince_ = frame_;
        }
        return true;
    }
    return frame_ - panelSince_ < 30;
}

}  // namespace Autoplay
