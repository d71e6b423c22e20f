/*
 * Puts a randomly picked message into a text whenever the component is enabled, from data that
 * Awake loads unless it is already set.
 */
#include "progress/SocialMessage.h"

#include "platform/assets/Resources.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"

namespace Vellicor {

void SocialMessage::Awake() {
    if (!scriptableSocialMessageData) {
        scriptableSocialMessageData =
            Platform::Resources::Load<SocialMessageData>(SocialMessageData::kPath);
    }
}

// Without messages (content the start-up would refuse) the text stays as it is.
void SocialMessage::OnEnable() {
    if (socialMessageText == nullptr || !scriptableSocialMessageData ||
        scriptableSocialMessageData->socialMessages.empty())
        return;
    const auto& messages = scriptableSocialMessageData->socialMessages;
    // Relies on Range leaving out its upper bound: with 3 messages the index is 0, 1 or 2.
    socialMessageText->text =
        messages[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(messages.size())))];
}

}  // namespace Vellicor
