#include "progress/CharacterIdentifier.h"

#include "platform/assets/ContentReader.h"

namespace Vellicor {

void CharacterIdentifier::Check(const CharacterIdentifier& self, Platform::ContentCheck& check) {
    if (self.characters.empty())
        check.Refuse("characters", "no characters; a new save owns and selects the first");
}

}  // namespace Vellicor
