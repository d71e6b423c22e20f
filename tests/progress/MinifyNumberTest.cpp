// Amounts in short form: the three styles' letters, decimals and smallest
// shown values, and what is not a number or not a style.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "progress/MinifyNumber.h"

using Vellicor::MinifyNumber;
using Vellicor::MinifyType;

namespace {

struct Case {
    double number;
    MinifyType style;
    const char* text;
};

class Minify : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Minify, GivesTheShortText) {
    const Case& c = GetParam();
    EXPECT_EQ(MinifyNumber::Minify(c.number, c.style), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Minify,
    ::testing::Values(
        // Three_Two: a letter at every power of 1000, two decimals.
        Case{999, MinifyType::Three_Two, "999"}, Case{1000, MinifyType::Three_Two, "1.00K"},
        Case{1'234'567, MinifyType::Three_Two, "1.23M"},
        Case{999'999, MinifyType::Three_Two, "1000.00K"},
        Case{2'500'000'000.0, MinifyType::Three_Two, "2.50B"},
        Case{7.125e12, MinifyType::Three_Two, "7.13T"},  // a tie rounds up
        Case{0, MinifyType::Three_Two, "0"}, Case{-5000, MinifyType::Three_Two, "-5000"},
        Case{12.5, MinifyType::Three_Two, "12.5"},
        // One_One: the number before the letter below 10, one decimal.
        Case{12'345, MinifyType::One_One, "0.1M"}, Case{1'234'567, MinifyType::One_One, "1.2M"},
        Case{12'345'678, MinifyType::One_One, "0.1B"},
        Case{123'456'789, MinifyType::One_One, "0.1B"}, Case{5'000, MinifyType::One_One, "5.0K"},
        Case{2e16, MinifyType::One_One, "20.0Q"}, Case{999, MinifyType::One_One, "999"},
        Case{250'000, MinifyType::One_One, "0.3M"}, Case{1e11, MinifyType::One_One, "0.1T"},
        // One_Two: the same letters, two decimals.
        Case{12'345, MinifyType::One_Two, "0.01M"}, Case{250'000, MinifyType::One_Two, "0.25M"},
        Case{9'999, MinifyType::One_Two, "10.00K"}, Case{10'000, MinifyType::One_Two, "0.01M"},
        Case{4e13, MinifyType::One_Two, "0.04Q"},
        // Neither a style nor a number.
        Case{1000, MinifyType::Unset, "Error"}, Case{1000, static_cast<MinifyType>(7), "Error"},
        Case{std::numeric_limits<double>::quiet_NaN(), MinifyType::Three_Two, "Error"},
        Case{std::numeric_limits<double>::quiet_NaN(), MinifyType::One_One, "Error"}));
