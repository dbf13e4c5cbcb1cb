#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/asset/Fields.h"

// Name and flag helpers for enumerations with a name table
// (ENGINE_ENUM_NAMES) and a 32-bit underlying type. Members are taken in
// ascending order of their bit pattern, as the platform lists them.
namespace ZK::EnumExtensions {

namespace detail {

template <class E>
std::uint32_t Bits(E value) {
  static_assert(sizeof(E) == 4, "32-bit enumerations only");
  return static_cast<std::uint32_t>(static_cast<std::underlying_type_t<E>>(value));
}

template <engine::NamedEnum E>
std::vector<engine::EnumEntry<E>> SortedMembers() {
  const auto& entries = engine::EnumNames<E>().entries;
  std::vector<engine::EnumEntry<E>> members(entries.begin(), entries.end());
  std::stable_sort(members.begin(), members.end(),
                   [](const auto& a, const auto& b) { return Bits(a.value) < Bits(b.value); });
  return members;
}

inline bool IsSingleBit(std::uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

template <class E>
std::vector<E> GetFlags(E value, const std::vector<E>& members) {
  std::uint32_t bits = Bits(value);
  std::vector<E> taken;
  for (size_t i = members.size(); i-- > 0;) {
    std::uint32_t mask = Bits(members[i]);
    if (i == 0 && mask == 0) break;
    if ((bits & mask) == mask) {
      taken.push_back(members[i]);
      bits -= mask;
    }
  }
  if (bits != 0) return {};
  if (Bits(value) != 0) return std::vector<E>(taken.rbegin(), taken.rend());
  if (!members.empty() && Bits(members[0]) == 0) return {members[0]};
  return {};
}

}  // namespace detail

// The member named exactly `strEnumValue` (case-sensitive); defaultValue for
// an empty text or any text that is not a member name (numbers included).
template <engine::NamedEnum TEnum>
TEnum ToEnum(std::string_view strEnumValue, TEnum defaultValue) {
  if (strEnumValue.empty()) return defaultValue;
  for (const auto& e : engine::EnumNames<TEnum>().entries)
    if (e.name == strEnumValue) return e.value;
  return defaultValue;
}

// Members whose value is a single bit, ascending.
template <engine::NamedEnum E>
std::vector<E> GetFlagValues() {
  std::vector<E> out;
  for (const auto& e : detail::SortedMembers<E>())
    if (detail::IsSingleBit(detail::Bits(e.value))) out.push_back(e.value);
  return out;
}

// The members that make up `value`, ascending; empty when bits remain that
// no member covers; for 0, the zero member when the lowest member is zero.
template <engine::NamedEnum E>
std::vector<E> GetFlags(E value) {
  std::vector<E> members;
  for (const auto& e : detail::SortedMembers<E>()) members.push_back(e.value);
  return detail::GetFlags(value, members);
}

// As GetFlags, choosing only among single-bit members.
template <engine::NamedEnum E>
std::vector<E> GetIndividualFlags(E value) {
  return detail::GetFlags(value, GetFlagValues<E>());
}

// Names of the single-bit members set in `value`, ascending, joined with
// ", "; empty when none is set.
template <engine::NamedEnum T>
std::string FlagsToString(T value) {
  std::string out;
  std::uint32_t bits = detail::Bits(value);
  for (const auto& e : detail::SortedMembers<T>()) {
    std::uint32_t b = detail::Bits(e.value);
    if (!detail::IsSingleBit(b) || (bits & b) == 0) continue;
    if (!out.empty()) out += ", ";
    out += e.name;
  }
  return out;
}

}  // namespace ZK::EnumExtensions
