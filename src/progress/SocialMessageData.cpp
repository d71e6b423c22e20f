/*
 * Reports an empty message list to the content check, since a random pick needs an entry.
 */
#include "progress/SocialMessageData.h"

#include "platform/assets/ContentReader.h"

namespace Vellicor {

void SocialMessageData::Check(const SocialMessageData& self, Platform::ContentCheck& check) {
    if (self.socialMessages.empty())
        check.Refuse("socialMessages", "no messages to show");
}

}  // namespace Vellicor
