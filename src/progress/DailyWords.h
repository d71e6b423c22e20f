#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/EnumEntry.h"
#include "progress/SaveEnumerations.h"

namespace Platform {
class ContentCheck;
}

namespace Vellicor {

// One day's word of the word hunt and the gift its last letter earns.
struct Word {
    // The letters in the order they are hunted; the asset gives the real ones.
    std::string words = "    ";
    RewardType dailyWordGiftType = RewardType::Unset;
    int rewardCount = 0;

    static void Fields(auto& self, auto& visit) {
        visit("words", self.words);
        visit("dailyWordGiftType", self.dailyWordGiftType);
        visit("rewardCount", self.rewardCount);
    }
};

// The "Daily Words" asset: one word a day, in order; the last one stays.
struct DailyWords {
    static constexpr const char* kPath = "Daily Words";
    // The run's word popup spells a word in this many tiles.
    static constexpr std::size_t kMaxLetters = 4;

    std::vector<Word> dailyWords;

    static void Fields(auto& self, auto& visit) { visit("dailyWords", self.dailyWords); }
    static void Check(const DailyWords& self, Platform::ContentCheck& check);
};

enum class DailyWordGiftType : int { Unset = -1, Coin = 1, Gem = 2 };

inline std::span<const Platform::EnumEntry<DailyWordGiftType>> EnumEntries(DailyWordGiftType) {
    static constexpr std::array<Platform::EnumEntry<DailyWordGiftType>, 3> kEntries{{
        {DailyWordGiftType::Unset, "Unset"},
        {DailyWordGiftType::Coin, "Coin"},
        {DailyWordGiftType::Gem, "Gem"},
    }};
    return kEntries;
}

// The "Daily Word Gift Icons" asset. It is loaded with the words; the word-hunt
// panel takes its gift picture from the reward-type icons instead.
struct DailyWordGiftIcons {
    static constexpr const char* kPath = "Daily Word Gift Icons";

    std::map<DailyWordGiftType, std::string> dailyWordGiftTypeIcons;

    static void Fields(auto& self, auto& visit) {
        visit("dailyWordGiftTypeIcons", self.dailyWordGiftTypeIcons);
    }
};

// The two pictures of one letter pick-up: the letter and its backing.
struct AlphabetUnit {
    std::string alphabet;
    std::string alphabetBackground;

    static void Fields(auto& self, auto& visit) {
        visit("alphabet", self.alphabet);
        visit("alphabetBackground", self.alphabetBackground);
    }
};

// The "Alphabet Sprites" asset: the pictures of each upper-case letter.
struct AlphabetSprites {
    static constexpr const char* kPath = "Alphabet Sprites";
    static constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // The authored sheet the pictures are cut from.
    std::string masterSpriteLocation;
    std::map<std::string, AlphabetUnit> alphabetSprites;

    static void Fields(auto& self, auto& visit) {
        visit("masterSpriteLocation", self.masterSpriteLocation);
        visit("alphabetSprites", self.alphabetSprites);
    }

    // Authoring actions. PopulateData maps letter i to cells 2i (the letter)
    // and 2i + 1 (its backing) of the sheet, named "<sheet>#<cell>"; only the
    // authoring tools cut the sheet into those cells.
    void PopulateData();
    void ClearPopulatedData() { alphabetSprites.clear(); }
    static std::string CellOf(const std::string& sheet, int cell);
};

}  // namespace Vellicor
