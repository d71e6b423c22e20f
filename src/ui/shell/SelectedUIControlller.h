#pragma once

namespace Vellicor {

// TV focus navigation. For now only the device test that the rest of the game asks.
class SelectedUIControlller {
  public:
    // True on a TV device: the model, upper-cased, names the maker and a TV model prefix.
    static bool AmazonTvChecker();
};

}  // namespace Vellicor
