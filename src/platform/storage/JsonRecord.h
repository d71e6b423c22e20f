#pragma once

#include <concepts>
#include <map>
#include <span>
#include <vector>

#include "platform/storage/EnumEntry.h"

namespace Platform {

// A record lists its fields once, in declared order, for every reader and
// writer of its JSON form:
//     static void Fields(auto& self, auto& visit) { visit("name", self.name); ... }
// `self` is const when writing, so one list serves both directions.
template <class R, class Visitor>
concept JsonRecord = requires(R& record, Visitor& visitor) {
    R::Fields(record, visitor);
};

template <class E>
concept JsonEnum = std::is_enum_v<E> && requires(E e) {
    { EnumEntries(e) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

template <class T>
struct IsJsonList : std::false_type {};
template <class T, class A>
struct IsJsonList<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsJsonMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsJsonMap<std::map<K, V, C, A>> : std::true_type {};

}  // namespace Platform
