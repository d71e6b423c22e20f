// The goals screen: its Missions and Awards tab buttons over the two pages,
// the missions panel (two rows of two) and the list of achievements, whose
// items are made from the template below at every opening of the page.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/InterfaceLook.h"
#include "scenes/MissionsBlock.h"
#include "scenes/SceneReferences.h"
#include "ui/screens/AchievementsItemUI.h"
#include "ui/screens/GoalsUIController.h"
#include "ui/screens/MissionsItemUI.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

namespace {

using namespace Look;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIFactory;
using Platform::UIPlace;

constexpr float kItemWidth = 1640.0f;  // until the list lays it out
constexpr float kItemHeight = 210.0f;
constexpr float kItemSpacing = 20.0f;  // items 230 apart: within the list's content
constexpr Platform::Color kCollectedItem{0.13f, 0.30f, 0.20f, 1.0f};
constexpr Platform::Color kOpenItem{0.16f, 0.20f, 0.30f, 1.0f};

// A page under the tab buttons: a scroll view over its own rectangle.
GameObject* Page(GameObject& box, const char* name) {
    Platform::Image* page =
        UIFactory::CreateImage(box, name, UIPlace::Fill(), Platform::Color{0, 0, 0, 0});
    Platform::RectTransform* rect = page->rectTransform();
    rect->SetOffsetMin({30, 30});
    rect->SetOffsetMax({-30, -170});
    page->gameObject()->AddComponent<Platform::Mask>()->showMaskGraphic = false;
    page->gameObject()->AddComponent<Platform::ScrollRect>();
    return page->gameObject();
}

// The page's scrollbar down its right edge, the list's content kept clear of it.
void PageScrollbar(GameObject& page, Platform::RectTransform& content) {
    auto* scroll = page.GetComponent<Platform::ScrollRect>();
    scroll->content = &content;
    content.SetOffsetMax({-40, content.offsetMax().y});
    ListScrollbar(page, {{1, 0}, {1, 1}, {1, 0.5f}, {-4, 0}, {24, 0}}, *scroll);
}

// A rectangle across the top of `parent`, `height` tall.
Platform::RectTransform* TopStrip(GameObject& parent, const char* name, float height) {
    Platform::RectTransform* rect = UIFactory::CreateRect(parent, name, UIPlace::Fill());
    rect->SetAnchors({0, 1}, {1, 1});
    rect->pivot = {0.5f, 1.0f};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, height};
    return rect;
}

// One achievement: its texts on the left, the progress bar under them, the
// reward and the collect button (or the done mark) on the right.
Platform::Template AchievementItemTemplate() {
    const UIPlace place = At(0.5f, 1, 0, 0, kItemWidth, kItemHeight);
    // A row of the list, not a panel of the focus stack.
    return BarTemplate("Achievement Item", [](GameObject& root) {
                auto* background = root.AddComponent<Platform::Image>();
                background->color = kOpenItem;
                background->cornerRadius = 36;
                Platform::Text* name = UIFactory::CreateText(
                    root, "Name", At(0, 1, 40, -14, 1000, 66), "", 48, TextAnchor::MiddleLeft);
                name->font = kBold;
                UIFactory::CreateText(root, "Description", At(0, 1, 40, -80, 1000, 52), "",
                                      kBodyText, TextAnchor::MiddleLeft, kMutedText);
                GameObject* filler = Bar(root, "Filler Bar", At(0, 0, 40, 26, 240, 36), 0.0f)
                                         ->transform()
                                         ->parent()
                                         ->gameObject();
                filler->transform()->GetChild(0)->gameObject()->SetName("Filler");
                UIFactory::CreateText(*filler, "Text", At(1, 0.5f, 320, 0, 300, 56), "0 / 0",
                                      kSmallText, TextAnchor::MiddleLeft);
                GameObject& reward =
                    *UIFactory::CreateRect(root, "Reward", At(1, 1, -40, -16, 240, 80))
                         ->gameObject();
                Icon(reward, "Coin", At(0, 0.5f, 0, 0, 72, 72), Icons::kCoin);
                Platform::Text* amount = UIFactory::CreateText(
                    reward, "Text", At(0, 0.5f, 86, 0, 170, 80), "0", 52, TextAnchor::MiddleLeft);
                amount->font = kBold;
                Platform::Button* collect = UIFactory::CreateButton(
                    root, "Collect Reward Button", At(1, 0, -40, 16, 300, 100), "COLLECT", 44,
                    kAccent, kDarkText);
                collect->gameObject()->SetActive(false);
                Icon(root, "Done Icon", At(1, 0.5f, -130, 0, 140, 140), Icons::kMissionDone)
                    ->gameObject()
                    ->SetActive(false);
            }, place);
}

}  // namespace

Platform::Template GoalsPanelTemplate() {
    return PanelTemplate("Goals Panel", [](GameObject& root) {
        auto* goals = root.AddComponent<GoalsUIController>();
        goals->missionButtonSelectedON = goals->awardButtonSelectedON = {"", kAccent};
        goals->missionButtonSelectedOFF = goals->awardButtonSelectedOFF = {"", kSecondary};
        GameObject* box = TabBox(root);
        goals->missionsButton = UIFactory::CreateButton(
            *box, "Missions Tab Button", At(0.5f, 1, -220, -30, 400, 110), "MISSIONS", 48,
            kSecondary);
        goals->awardsButton = UIFactory::CreateButton(
            *box, "Awards Button", At(0.5f, 1, 220, -30, 400, 110), "AWARDS", 48, kSecondary);

        // Missions: the menu's missions panel, the saved values at once.
        goals->missionsPanel = Page(*box, "Missions Panel");
        // Two columns of rows on a landscape screen, one on a portrait one.
        Platform::RectTransform* missionsContent =
            TopStrip(*goals->missionsPanel, "Missions Content", kMissionsBlockTall);
        MissionsItemUI* missions = BuildMissionsBlock(*missionsContent->gameObject(),
                                                      UIPlace::Fill(), false, true);
        goals->missionSets = missions->gameObject();
        PageScrollbar(*goals->missionsPanel, *missionsContent);

        // Awards: the achievements, one item each, under "Packs".
        goals->awardsPanel = Page(*box, "Awards Panel");
        Platform::RectTransform* content = TopStrip(*goals->awardsPanel, "Awards Content", 0);
        goals->content_AchievementSets = content->gameObject();
        PageScrollbar(*goals->awardsPanel, *content);
        GameObject& sets =
            *UIFactory::CreateRect(*content->gameObject(), "Achievement Sets", UIPlace::Fill())
                 ->gameObject();
        goals->achievementSets = &sets;
        Platform::RectTransform* packs = TopStrip(sets, "Packs", 0);
        // The items as wide as the page, whatever the screen's shape.
        auto* column = packs->gameObject()->AddComponent<Platform::VerticalLayoutGroup>();
        column->spacing = kItemSpacing;
        column->childControlWidth = true;
        column->childAlignment = TextAnchor::UpperCenter;
        auto* list = sets.AddComponent<AchievementsItemUI>();
        list->achievementItemHolderTemplate = AchievementItemTemplate();
        list->achievementNotDone = {"", kOpenItem};
        list->achievementDone = {"", kCollectedItem};

        goals->missionsPanel->SetActive(true);
        goals->awardsPanel->SetActive(false);
        if (ReferenceManager* references = ReferencesFor(root))
            references->goalsPanel = &root;
    });
}

}  // namespace Vellicor::Scenes
