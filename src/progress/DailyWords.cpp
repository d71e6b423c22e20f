#include "progress/DailyWords.h"

#include "platform/assets/ContentReader.h"

namespace Vellicor {

// The word popup of a run has four tiles; a longer word could never be
// spelled there, nor its gift told from a word left half found.
void DailyWords::Check(const DailyWords& self, Platform::ContentCheck& check) {
    for (std::size_t i = 0; i < self.dailyWords.size(); ++i) {
        const std::string& letters = self.dailyWords[i].words;
        if (letters.size() > kMaxLetters) {
            check.Refuse("dailyWords[" + std::to_string(i) + "].words",
                         "\"" + letters + "\" has " + std::to_string(letters.size()) +
                             " letters; the word popup spells at most " +
                             std::to_string(kMaxLetters));
        }
    }
}

std::string AlphabetSprites::CellOf(const std::string& sheet, int cell) {
    return sheet + "#" + std::to_string(cell);
}

void AlphabetSprites::PopulateData() {
    const std::string letters = kLetters;
    for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
        alphabetSprites[std::string(1, letters[static_cast<std::size_t>(i)])] =
            AlphabetUnit{CellOf(masterSpriteLocation, 2 * i), CellOf(masterSpriteLocation, 2 * i + 1)};
    }
}

}  // namespace Vellicor
