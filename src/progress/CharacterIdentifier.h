#pragma once

#include <string>
#include <vector>

#include "platform/assets/ContentFields.h"
#include "progress/Character.h"

namespace Vellicor {

// The "Character Identifier" asset: the playable characters, the first of which
// a new save owns and selects, and the two boss templates.
struct CharacterIdentifier {
    static constexpr const char* kPath = "Character Identifier";

    std::string maleBossModel;
    std::string femaleBossModel;
    std::vector<Character> characters;

    static void Fields(auto& self, auto& visit) {
        visit("maleBossModel", self.maleBossModel);
        visit("femaleBossModel", self.femaleBossModel);
        visit("characters", self.characters);
    }
    // At least one character: a new save owns and selects the first.
    static void Check(const CharacterIdentifier& self, Platform::ContentCheck& check);
};

}  // namespace Vellicor
