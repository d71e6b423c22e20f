#pragma once

#include <string>
#include <vector>

namespace Platform {
class ContentCheck;
}

namespace Vellicor {

// The "Social Message Data" asset: the lines a SocialMessage picks from.
struct SocialMessageData {
    static constexpr const char* kPath = "Social Message Data";

    std::vector<std::string> socialMessages;

    static void Fields(auto& self, auto& visit) { visit("socialMessages", self.socialMessages); }
    // At least one line to draw from.
    static void Check(const SocialMessageData& self, Platform::ContentCheck& check);
};

}  // namespace Vellicor
