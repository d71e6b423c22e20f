// The character panel over the real scene: browsing the showcase's row with
// arrows that hide at both ends, the captions by price and ownership, buying
// with coins (exactly enough, too few) and with money through the store
// stand-in, choosing one (saved, the runner and the boss dressed in it for
// the next run and after a restart), the close paths and the TV's back key,
// and a save that names a character the catalogue does not have.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/app/Screen.h"
#include "platform/render/Camera.h"
#include "platform/services/Device.h"
#include "platform/services/Purchasing.h"
#include "platform/ui/Text.h"
#include "progress/CharacterIdentifier.h"
#include "progress/CharacterInfo.h"
#include "progress/Encryption.h"
#include "progress/SaveCipherSettings.h"
#include "progress/SaveFile.h"
#include "runner/AIMovementController.h"
#include "runner/InputManager.h"
#include "services/PurchaseManager.h"
#include "support/LedgerCheck.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"
#include "ui/shell/CharacterUIController.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/ShowcaseManager.h"

using Platform::PurchasingService;
using Testing::FlowScene;
using Vellicor::CharacterUIController;
using Vellicor::GameStateName;
using Vellicor::ShowcaseManager;
using Outcome = Platform::PurchasingService::Outcome;

namespace {

ShowcaseManager& Showcase() {
    return *ShowcaseManager::instance;
}

CharacterUIController& Panel(FlowScene& f) {
    return *f.ui().CharacterPanel->GetComponent<CharacterUIController>();
}

std::string Caption(FlowScene& f) {
    return Panel(f)
        .characterSelectButton->gameObject()
        ->GetComponentInChildren<Platform::Text>(true)
        ->text;
}

bool Shown(const Platform::Button* button) {
    return button->gameObject()->activeInHierarchy();
}

// The name the runner's model gives itself, and the boss model's object.
std::string RunnerModel() {
    const auto* model = Vellicor::PlayerStatsManager::instance->playerModelTransform;
    const auto* info =
        model != nullptr ? model->gameObject()->GetComponent<Vellicor::CharacterInfo>() : nullptr;
    return info != nullptr ? info->characterName : "";
}
std::string BossModel() {
    const auto* boss = Vellicor::AIMovementController::instance->aiModel;
    return boss != nullptr ? boss->name() : "";
}

// In the menu past the tutorial, the panel opened from the home panel's button.
void OpenPanel(FlowScene& f) {
    FlowScene::CharacterPanelSeen();
    f.IntoTheMenu(3);
    f.Press(f.ui().HomeStuff->GetComponent<Vellicor::HomeUIController>()->characterPanelButton);
    f.world.Step(2);
    ASSERT_TRUE(f.ui().CharacterPanel->activeInHierarchy());
}

void Press(FlowScene& f, const Platform::Button* button) {
    f.Press(button);
    f.world.Step(2);
}

Vellicor::GameData SavedFile(const std::filesystem::path& folder) {
    const Encryption cipher(Vellicor::SaveCipherSettings::Defaults().password);
    return Vellicor::SaveFile::Load(folder / "vellicor-game-data.encrypted", cipher, true).data;
}

// The game started again on `data`, as the program would be with --data-dir.
struct Restart {
    FlowScene f{FlowScene::From::GameScene};
    explicit Restart(const std::filesystem::path& data) {
        Platform::DataFolder::SetPath(data);
        f.world.Step(5);
        f.scene = Vellicor::Scenes::FindGameScene();
        f.gm = f.scene.gameManager;
        f.world.Step(15);
    }
};

}  // namespace

TEST(CharacterPanel, BrowsingStopsAtBothEndsWithItsArrowHiddenAndCaptionsFollowThePrice) {
    FlowScene f;
    OpenPanel(f);
    CharacterUIController& panel = Panel(f);
    // A fresh save runs as the first character; the panel opens on the next.
    EXPECT_EQ(Showcase().selectedIndex, 0);
    EXPECT_EQ(Showcase().FocusIndex(), 1);
    EXPECT_EQ(panel.characterNameText->text, "Theo");
    EXPECT_EQ(Caption(f), "$0.99");
    EXPECT_TRUE(Shown(panel.leftButton) && Shown(panel.rightButton));

    Press(f, panel.leftButton);
    EXPECT_EQ(Showcase().FocusIndex(), 0);
    EXPECT_EQ(panel.characterNameText->text, "Maya");
    EXPECT_EQ(Caption(f), "Select");
    EXPECT_FALSE(Shown(panel.leftButton)) << "hidden at the first";
    panel.LeftButtonAction();  // as a swipe would, past the end
    EXPECT_EQ(Showcase().FocusIndex(), 0);

    struct Step {
        const char* name;
        const char* caption;
        bool right;
    };
    for (const Step s : {Step{"Theo", "$0.99", true}, Step{"Priya", "1500 Coins", true},
                         Step{"Bruno", "4000 Coins", false}}) {
        Press(f, panel.rightButton);
        EXPECT_EQ(panel.characterNameText->text, s.name);
        EXPECT_EQ(Caption(f), s.caption) << s.name;
        EXPECT_TRUE(Shown(panel.leftButton)) << s.name;
        EXPECT_EQ(Shown(panel.rightButton), s.right) << s.name;
    }
    panel.RightButtonAction();
    EXPECT_EQ(Showcase().FocusIndex(), 3);
    EXPECT_EQ(panel.characterNameText->text, "Bruno");

    // The camera glides to the model in half a second and stops on it.
    f.world.Step(40);
    const float x = Showcase().showcasableCharacters[3]->transform()->localPosition().x;
    EXPECT_NEAR(Showcase().showcaseCamera->transform()->localPosition().x,
                x - Showcase().playerCameraOffset.x, 1e-4f);

    // Closing without choosing puts the showcase back on the highlighted one.
    Press(f, panel.characterPanelCloseButton);
    EXPECT_FALSE(f.ui().CharacterPanel->activeSelf());
    EXPECT_TRUE(f.ui().HomeStuff->activeSelf());
    EXPECT_TRUE(f.ui().NavigationButtons->activeSelf());
    EXPECT_EQ(Showcase().FocusIndex(), 1);
    EXPECT_EQ(Showcase().selectedIndex, 0);
    EXPECT_EQ(RunnerModel(), "Maya");
}

TEST(CharacterPanel, WithTheLastCharacterSelectedTheHighlightWrapsToTheFirst) {
    Testing::TemporaryFolder data;
    {
        Restart first(data.path());
        first.f.saved().unlockedCharacterIDs = {"runner_001", "runner_004"};
        first.f.saved().selectedCharacterID = "runner_004";
        Vellicor::GameDataManager::instance->SaveGameData();
    }
    Restart again(data.path());
    EXPECT_EQ(Showcase().selectedIndex, 3);
    EXPECT_EQ(Showcase().highLightedIndex, 0);
    EXPECT_EQ(Showcase().FocusIndex(), 0);
    EXPECT_EQ(RunnerModel(), "Bruno") << "the saved character runs";
    EXPECT_EQ(BossModel(), "Characters/Boss Female") << "chased by the boss it is paired with";
    // The store carries the money-priced character whoever is focused at start.
    EXPECT_EQ(Vellicor::PurchaseManager::character_2, "ch_02");
}

TEST(CharacterPanel, ExactlyItsCoinsBuyACharacterWhichAPressOfSelectThenChooses) {
    Testing::TemporaryFolder data;
    {
        Restart game(data.path());
        FlowScene& f = game.f;
        OpenPanel(f);
        CharacterUIController& panel = Panel(f);
        Press(f, panel.rightButton);  // Priya, 1500 coins
        Testing::SetAmount(Vellicor::Currency::Coins, 1500);
        Press(f, panel.characterSelectButton);
        EXPECT_EQ(f.saved().resource.totalCoins, 0);
        EXPECT_EQ(f.saved().unlockedCharacterIDs,
                  (std::vector<std::string>{"runner_001", "runner_003"}));
        EXPECT_EQ(Caption(f), "Select");
        EXPECT_TRUE(f.ui().CharacterPanel->activeSelf()) << "bought, not yet chosen";
        EXPECT_EQ(Showcase().selectedIndex, 0);
        EXPECT_EQ(SavedFile(data.path()).resource.totalCoins, 0) << "saved at once";

        Press(f, panel.characterSelectButton);
        EXPECT_FALSE(f.ui().CharacterPanel->activeSelf());
        EXPECT_EQ(Showcase().selectedIndex, 2);
        EXPECT_EQ(Showcase().highLightedIndex, 0) << "the one selected before";
        EXPECT_EQ(SavedFile(data.path()).selectedCharacterID, "runner_003");
        EXPECT_EQ(RunnerModel(), "Priya");

        // The next run is run as her.
        f.PressPlay();
        EXPECT_LT(f.StepUntil(GameStateName::GameRunning, 900), 900);
        EXPECT_EQ(RunnerModel(), "Priya");
        EXPECT_EQ(BossModel(), "Characters/Boss Male");
    }
    Restart again(data.path());
    EXPECT_EQ(RunnerModel(), "Priya");
    EXPECT_EQ(Showcase().FocusIndex(), 3);
}

TEST(CharacterPanel, TooFewCoinsCloseThePanelAndOpenTheShopBuyingNothing) {
    FlowScene f;
    OpenPanel(f);
    Press(f, Panel(f).rightButton);
    Testing::SetAmount(Vellicor::Currency::Coins, 1499);
    Press(f, Panel(f).characterSelectButton);
    EXPECT_FALSE(f.ui().CharacterPanel->activeSelf());
    EXPECT_TRUE(f.ui().ShopPanel->activeSelf());
    EXPECT_FALSE(f.ui().HomeStuff->activeSelf());
    EXPECT_EQ(f.saved().resource.totalCoins, 1499);
    EXPECT_EQ(f.saved().unlockedCharacterIDs, std::vector<std::string>{"runner_001"});
    EXPECT_EQ(Showcase().FocusIndex(), 1) << "the showcase closed";
}

// Nothing is owned until the store confirms; a cancel leaves all as it was;
// a confirmed purchase is saved with remove-ads and owned after a restart.
TEST(CharacterPanel, TheCharacterBoughtWithMoneyIsOwnedOnceTheStoreConfirmsAndAfterARestart) {
    Testing::TemporaryFolder data;
    {
        Restart game(data.path());
        FlowScene& f = game.f;
        OpenPanel(f);
        EXPECT_EQ(Vellicor::PurchaseManager::character_2, "ch_02");
        PurchasingService::SetScriptedOutcome(Outcome::UserCancelled);
        Press(f, Panel(f).characterSelectButton);
        f.world.Step(5);
        EXPECT_EQ(f.saved().unlockedCharacterIDs, std::vector<std::string>{"runner_001"});
        EXPECT_EQ(Caption(f), "$0.99");
        EXPECT_TRUE(f.ui().CharacterPanel->activeSelf());

        PurchasingService::SetScriptedOutcome(Outcome::Success);
        Press(f, Panel(f).characterSelectButton);
        EXPECT_EQ(f.analytics.Names("engine").back(), "Button_Pressed____FullCharacter_runner_002");
        f.world.Step(5);
        EXPECT_EQ(f.saved().unlockedCharacterIDs,
                  (std::vector<std::string>{"runner_001", "runner_002"}));
        EXPECT_EQ(Caption(f), "Select");
        EXPECT_TRUE(f.ui().CharacterPanel->activeSelf());
        EXPECT_EQ(Showcase().selectedIndex, 0) << "owned, not chosen";
        const Vellicor::GameData file = SavedFile(data.path());
        EXPECT_TRUE(file.isRemoveAds);
        EXPECT_EQ(file.unlockedCharacterIDs.size(), 2u);
        PurchasingService::SetScriptedOutcome(std::nullopt);
    }
    Restart again(data.path());
    again.f.world.Step(5);  // whatever the store delivers again at start
    EXPECT_EQ(again.f.saved().unlockedCharacterIDs,
              (std::vector<std::string>{"runner_001", "runner_002"}));
    EXPECT_TRUE(PurchasingService::Owns("ch_02"));
}

TEST(CharacterPanel, ChoosingTheCharacterInPlayOnlyClosesThePanel) {
    FlowScene f;
    OpenPanel(f);
    Press(f, Panel(f).leftButton);
    Press(f, Panel(f).characterSelectButton);
    EXPECT_FALSE(f.ui().CharacterPanel->activeSelf());
    EXPECT_EQ(Showcase().selectedIndex, 0);
    EXPECT_EQ(Showcase().highLightedIndex, 1);
    EXPECT_FALSE(Showcase().hasSelectionChanged);
    EXPECT_EQ(RunnerModel(), "Maya");
}

TEST(CharacterPanel, OnATvTheBackKeyClosesThePanelAndOnAPhoneItIsNotClaimed) {
    for (const bool tv : {true, false}) {
        SCOPED_TRACE(tv ? "TV" : "phone");
        const int width = Platform::Screen::width(), height = Platform::Screen::height();
        if (tv) {
            Platform::Device::SetModel("Amazon AFTMM");
            Platform::Screen::SetResolution(1920, 1080);  // a television's screen is wide
        }
        {
            FlowScene f;
            OpenPanel(f);
            Press(f, Panel(f).rightButton);
            Vellicor::InputManager::OnBackButton();
            f.world.Step(2);
            EXPECT_EQ(f.ui().CharacterPanel->activeSelf(), !tv);
            EXPECT_EQ(Showcase().FocusIndex(), tv ? 1 : 2);
            if (tv) {
                EXPECT_TRUE(f.ui().HomeStuff->activeSelf());
            }
        }
        Platform::Device::Reset();
        Platform::Screen::SetResolution(width, height);
    }
}

// As it would start the game at an index past the catalogue, such a save
// starts as the first character, owned, and is mended in the file.
TEST(CharacterPanel, ASaveNamingAnUnknownCharacterStartsAsTheFirstRepairedAndSaved) {
    Testing::TemporaryFolder data;
    {
        Restart first(data.path());
        first.f.saved().unlockedCharacterIDs = {"runner_003"};
        first.f.saved().selectedCharacterID = "runner_999";
        Vellicor::GameDataManager::instance->SaveGameData();
    }
    Testing::LogRecorder log;
    Restart again(data.path());
    EXPECT_EQ(Showcase().selectedIndex, 0);
    EXPECT_EQ(Showcase().FocusIndex(), 1);
    EXPECT_EQ(RunnerModel(), "Maya");
    EXPECT_TRUE(log.Contains("runner_999")) << log.AllText();
    const Vellicor::GameData file = SavedFile(data.path());
    EXPECT_EQ(file.selectedCharacterID, "runner_001");
    EXPECT_EQ(file.unlockedCharacterIDs, (std::vector<std::string>{"runner_003", "runner_001"}));
}

// A price type the panel cannot sell for leaves no caption of the character
// before: gems show their price (the button does nothing more than click), a
// character without a price shows no button; pressing either buys nothing.
TEST(CharacterPanel, ACharacterForGemsShowsItsPriceAndOneWithoutAPriceNoButton) {
    FlowScene f;
    OpenPanel(f);
    auto catalogue =
        std::make_shared<Vellicor::CharacterIdentifier>(*Showcase().characterIdentifier);
    catalogue->characters[2].priceType = Vellicor::PriceType::Gem;
    catalogue->characters[2].priceGem = 25;
    catalogue->characters[3].priceType = Vellicor::PriceType::Unset;
    Showcase().characterIdentifier = catalogue;
    CharacterUIController& panel = Panel(f);
    Testing::SetAmount(Vellicor::Currency::Gems, 100);

    Press(f, panel.rightButton);  // Priya, for gems
    EXPECT_EQ(Caption(f), "25 Gems");
    EXPECT_TRUE(Shown(panel.characterSelectButton));
    Press(f, panel.characterSelectButton);
    EXPECT_TRUE(f.ui().CharacterPanel->activeSelf());
    Press(f, panel.rightButton);  // Bruno, no price
    EXPECT_FALSE(Shown(panel.characterSelectButton));
    panel.CharacterSelectButtonAction();
    Press(f, panel.leftButton);
    EXPECT_TRUE(Shown(panel.characterSelectButton)) << "back for the next one";
    EXPECT_EQ(Caption(f), "25 Gems");
    Press(f, panel.leftButton);
    EXPECT_EQ(Caption(f), "$0.99");
    EXPECT_EQ(f.saved().unlockedCharacterIDs, std::vector<std::string>{"runner_001"});
    EXPECT_EQ(f.saved().resource.totalGems, 100);
    EXPECT_TRUE(f.ui().CharacterPanel->activeSelf());
}
