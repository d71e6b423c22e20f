#pragma once

namespace Vellicor {

// The game's privacy policy page, which the splash's consent notice and the
// settings panel's policy and terms buttons open. A placeholder: the reserved
// .example domain, where no page stands.
inline constexpr const char* kPrivacyPolicyAddress = "https://vellicor.example/privacy-policy";

}  // namespace Vellicor
