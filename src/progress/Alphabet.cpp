/*
 * Shows the next missing letter of today's word on a pick-up and counts it when the player touches
 * it. The shared state is wordCountIndex in the save: OnEnable uses it as the index of the letter
 * to show, and OnTriggerEnter raises it by one. A pick-up already showing keeps its letter until
 * it is enabled again. Pictures are read once, from whichever of ReserveOnPooling and Awake runs
 * first.
 */
#include "progress/Alphabet.h"

#include <algorithm>
#include <cctype>

#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "progress/GameDataManager.h"
#include "progress/WordManager.h"
#include "services/Vibration.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

void Alphabet::ReserveOnPooling() {
    ReadPictures();
    if (alphabetSpriteCollections == nullptr)
        return;
    std::size_t longest = 0;
    // One maximum over both kinds of picture name, because each renderer gets the same reserve.
    for (const auto& [key, unit] : alphabetSpriteCollections->alphabetSprites)
        longest = std::max({longest, unit.alphabet.size(), unit.alphabetBackground.size()});
    for (Platform::SpriteRenderer* renderer :
         {alphabetSpriteRenderer, alphabetSpriteRendererBackground}) {
        if (renderer != nullptr)
            renderer->sprite.reserve(longest);
    }
}

void Alphabet::Awake() {
    ReadPictures();
}

// Once: the pool's making of the carrier has usually read them already.
void Alphabet::ReadPictures() {
    if (picturesRead_)
        return;
    // Set before loading, so a failed load isn't tried again; the users of the pictures test for
    // null instead.
    picturesRead_ = true;
    alphabetSpriteCollections = Platform::Resources::Load<AlphabetSprites>(AlphabetSprites::kPath);
}

void Alphabet::OnEnable() {
    const Word* word = WordManager::instance != nullptr ? WordManager::instance->TodaysWord()
                                                        : nullptr;
    if (word == nullptr || GameDataManager::instance == nullptr)
        return;
    const int found = GameDataManager::instance->gameData.wordCountIndex;
    // The index equals the number of letters found. For a three-letter word, 0 to 2 pick a letter
    // and 3 hides the carrier; an empty word hides it at once.
    if (found >= static_cast<int>(word->words.size())) {
        if (parentObject != nullptr)
            parentObject->SetActive(false);
        return;
    }
    // The clamp makes a negative saved index show the first letter instead of reading before the
    // string.
    AssignAlphabet(std::string(1, word->words[static_cast<std::size_t>(std::max(found, 0))]));
    if (alphabetSpriteCollections == nullptr)
        return;
    const auto unit = alphabetSpriteCollections->alphabetSprites.find(alphabetKey);
    if (unit == alphabetSpriteCollections->alphabetSprites.end())
        return;
    if (alphabetSpriteRenderer != nullptr)
        alphabetSpriteRenderer->sprite = unit->second.alphabet;
    if (alphabetSpriteRendererBackground != nullptr)
        alphabetSpriteRendererBackground->sprite = unit->second.alphabetBackground;
}

void Alphabet::AssignAlphabet(const std::string& text) {
    // The character functions need a value in the unsigned char range, as a negative char is
    // undefined there. Empty text becomes 0, which is neither case and ends in the error branch.
    const unsigned char first = text.empty() ? 0 : static_cast<unsigned char>(text.front());
    if (std::isupper(first)) {
        alphabetKey = text;
    } else if (std::islower(first)) {
        alphabetKey = std::string(1, static_cast<char>(std::toupper(first)));
    } else {
        Platform::Log::Error("Unknown Key");
    }
}

void Alphabet::OnTriggerEnter(Platform::Collider& other) {
    if (!other.CompareTag("Player"))
        return;
    if (GameDataManager::instance != nullptr)
        GameDataManager::instance->gameData.wordCountIndex += 1;
    Vibration::BumpMedium();
    if (UIManager::instance != nullptr)
        UIManager::instance->ShowWordCollectPopup();
    // Hides the parent object, which takes this child out of play with it.
    if (Platform::Transform* parent = transform()->parent())
        parent->gameObject()->SetActive(false);
}

}  // namespace Vellicor
