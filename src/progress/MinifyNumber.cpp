#include "progress/MinifyNumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Vellicor {

namespace {

// `value` with exactly `decimals` decimals, a tie rounded away from zero as a
// number format does (0.25 in "0.0" is 0.3), from the exact binary value.
std::string Fixed(double value, int decimals) {
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // The exact expansion to 60 places: enough to tell a true tie from a near one.
    char exact[400];
    const int length = std::snprintf(exact, sizeof exact, "%.60f", std::fabs(value));
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof exact)
        return "Error";
    std::string digits(exact, static_cast<std::size_t>(length));
    const std::size_t point = digits.find('.');
    std::string kept = digits.substr(0, point + 1 + static_cast<std::size_t>(decimals));
    const char next = digits[point + 1 + static_cast<std::size_t>(decimals)];
    if (next >= '5') {
        // Carry from the last kept digit leftwards, over the point.
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<std::size_t>(i)] == '.')
                continue;
            if (kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
            } else {
                ++kept[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0)
            kept.insert(kept.begin(), '1');
    }
    if (decimals == 0)
        kept.pop_back();  // the point
    const bool zero = kept.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + kept;
}

// A number as plain decimal text: the shortest that reads back, as a number's
// own text is written (999, -3, 12.5).
std::string Plain(double value) {
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    std::string out(text, result.ptr);
    for (char& c : out) {
        if (c == 'e')
            c = 'E';
    }
    return out;
}

}  // namespace

std::string MinifyNumber::Minify(double number, MinifyType minifyType) {
    // No comparison holds for a value that is not a number.
    if (std::isnan(number))
        return "Error";
    switch (minifyType) {
        case MinifyType::Three_Two:
            return ThreeTwo(number);
        case MinifyType::One_One:
            return OneDecimalsStyle(number, 1);
        case MinifyType::One_Two:
            return OneDecimalsStyle(number, 2);
        default:
            return "Error";
    }
}

std::string MinifyNumber::ThreeTwo(double n) {
    if (n >= one_trillion)
        return Fixed(n / one_trillion, 2) + "T";
    if (n >= one_billion)
        return Fixed(n / one_billion, 2) + "B";
    if (n >= one_million)
        return Fixed(n / one_million, 2) + "M";
    if (n >= one_kilo)
        return Fixed(n / one_kilo, 2) + "K";
    return Plain(n);
}

// The value before the letter is the number in the next unit up from where the
// letter changes, so that 12,345 reads 0.01M; one that rounds to nothing shows
// the smallest value the format has.
std::string MinifyNumber::OneDecimalsStyle(double n, int decimals) {
    double value = 0;
    const char* letter = nullptr;
    if (n >= ten_trillion) {
        value = n / one_quadrill;
        letter = "Q";
    } else if (n >= ten_billion) {
        value = n / one_trillion;
        letter = "T";
    } else if (n >= ten_million) {
        value = n / one_billion;
        letter = "B";
    } else if (n >= ten_kilo) {
        value = n / one_million;
        letter = "M";
    } else if (n >= one_kilo) {
        value = n / one_kilo;
        letter = "K";
    } else {
        return Plain(n);
    }
    const std::string format = decimals == 1 ? "0.0" : "0.00";
    const std::string shown = Fixed(value, decimals);
    if (shown == format)
        return (decimals == 1 ? "0.1" : "0.01") + std::string(letter);
    return shown + letter;
}

}  // namespace Vellicor
