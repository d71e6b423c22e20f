#pragma once

#include <string>

#include "progress/CharacterEnumerations.h"

namespace Vellicor {

// One playable character. Models are object templates, named here and built
// by the asset registry when the character is shown.
struct Character {
    std::string uniqueId;  // the key the save keeps for owned and selected characters
    std::string inGameName;
    Gender gender = Gender::Unset;
    PriceType priceType = PriceType::Unset;
    float price = 0.0f;  // money
    int priceCoin = 0;
    int priceGem = 0;
    std::string sku;            // store product identifier
    std::string characterInfo;  // template of the character's model
    std::string bossModel;      // template of the boss that chases this character

    static void Fields(auto& self, auto& visit) {
        visit("uniqueId", self.uniqueId);
        visit("inGameName", self.inGameName);
        visit("gender", self.gender);
        visit("priceType", self.priceType);
        visit("price", self.price);
        visit("priceCoin", self.priceCoin);
        visit("priceGem", self.priceGem);
        visit("sku", self.sku);
        visit("characterInfo", self.characterInfo);
        visit("bossModel", self.bossModel);
    }
};

}  // namespace Vellicor
