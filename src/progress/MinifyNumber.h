#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// How an amount is shortened: Three_Two changes letter at every power of 1000
// with two decimals; One_One and One_Two change it a power of ten earlier, so
// the number before the letter stays below 10, with one or two decimals.
enum class MinifyType : int {
    Unset = -1,
    Three_Two = 0,
    One_One = 1,
    One_Two = 2,
};

inline std::span<const Platform::EnumEntry<MinifyType>> EnumEntries(MinifyType) {
    static constexpr std::array<Platform::EnumEntry<MinifyType>, 4> kEntries{{
        {MinifyType::Unset, "Unset"},
        {MinifyType::Three_Two, "Three_Two"},
        {MinifyType::One_One, "One_One"},
        {MinifyType::One_Two, "One_Two"},
    }};
    return kEntries;
}

// Amounts (coins, gems, pack sizes, prices in coins) as short texts with a
// magnitude letter: K, M, B, T and Q. Below 1000 the plain number.
class MinifyNumber {
  public:
    static constexpr double one_kilo = 1e3;
    static constexpr double ten_kilo = 1e4;
    static constexpr double hun_kilo = 1e5;
    static constexpr double one_million = 1e6;
    static constexpr double ten_million = 1e7;
    static constexpr double hun_million = 1e8;
    static constexpr double one_billion = 1e9;
    static constexpr double ten_billion = 1e10;
    static constexpr double hun_billion = 1e11;
    static constexpr double one_trillion = 1e12;
    static constexpr double ten_trillion = 1e13;
    static constexpr double hun_trillion = 1e14;
    static constexpr double one_quadrill = 1e15;

    // "Error" for a style outside the three and for a number that is not one.
    static std::string Minify(double number, MinifyType minifyType);

  private:
    static std::string ThreeTwo(double n);
    static std::string OneDecimalsStyle(double n, int decimals);
};

}  // namespace Vellicor
