#pragma once

#include <utility>
#include <vector>

namespace Platform {

// What a record's field list may say of its content fields besides their
// names (the reader is in ContentReader.h, which shows a whole record):
//     visit("loop", self.loop, Platform::Optional);       // may be left out
//     visit("speed", self.speed, Platform::Default(1.0f)); // left out: 1

// Marks a field that a file may leave out; left out, it keeps the value the
// record starts with.
struct OptionalField {};
inline constexpr OptionalField Optional{};

// A field that a file may leave out, and then takes `value`.
template <class T>
struct Default {
    constexpr explicit Default(T v) : value(std::move(v)) {}
    T value;
};
template <class T>
Default(T) -> Default<T>;

// A JSON object read as a list of its members, in the order written (a
// std::map orders them by key instead).
template <class K, class V>
using KeyedList = std::vector<std::pair<K, V>>;

// A record's rules beyond the kinds of its fields:
//     static void Check(const Record& self, Platform::ContentCheck& check);
class ContentCheck;

}  // namespace Platform
