#pragma once

// The field declaration convention shared by every reader, writer and copier
// of configured or saved data (the JSON asset reader, the XML save
// serializer, deep copies).
//
// A type lists its fields once, in declaration order, base members first:
//
//   struct BikeSettings : BaseSettings {
//     float speed = 4.0f;
//     std::vector<int> gears;
//     Ref<WorldSettings> world;            // an asset by name, or empty
//     int cachedIndex = 0;
//
//     template <class V> void Fields(V& v) {
//       BaseSettings::Fields(v);
//       v("speed", speed, FieldFlags::Positive);
//       v("gears", gears);
//       v("world", world);
//       v("cachedIndex", cachedIndex, FieldFlags::NoConfig | FieldFlags::NoSave);
//     }
//   };
//
// A visitor is any object callable as
//   template <class T> void operator()(std::string_view name, T& value,
//                                      FieldFlags flags = FieldFlags::None);
// so that both the two- and the three-argument forms work. Fields() is not
// const; a visitor that only reads (a writer, the source side of a copy)
// goes through VisitFields(const T&, V&) and must not change the values.
//
// Value kinds every visitor is expected to understand:
//   bool, every integer width, float, double, std::string;
//   enums: by name when the enum has a name table (ENGINE_ENUM_NAMES below),
//     else by number;
//   nested types with Fields;
//   std::vector<T>, std::array<T, N>;
//   std::optional<T>: absent when empty (omitted when written);
//   std::unique_ptr<T> / std::shared_ptr<T>: an owned value that may be
//     absent (omitted when written); when T is polymorphic the concrete type
//     is named by the registered type name;
//   Ref<T> (engine/object/Ref.h): a weak reference, never owned. T derived
//     from engine::Asset is an asset reference by name; T derived from
//     GameObject or Component is a reference into the same scene file
//     ({"ref": "id"}) or, by name, to a prefab asset's template. An empty
//     Ref is an absent reference (JSON null, omitted from saves).
//   std::map<std::string, T> / std::unordered_map<std::string, T>: keyed
//     values (JSON objects).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

// How a field takes part in each kind of traversal.
enum class FieldFlags : std::uint32_t {
  None = 0,
  NoSave = 1u << 0,        // left out of saves (the serializer's ignore mark)
  NoConfig = 1u << 1,      // run-time state: never set from assets or scene files
  NoCopy = 1u << 2,        // deep copies leave it at its default
  Required = 1u << 3,      // an asset or scene file must give it
  XmlAttribute = 1u << 4,  // saved as an attribute of the owner's element
  // The range of a configured number, checked when an asset or scene file is
  // read. It holds for every number the field holds (both parts of a size,
  // each element of a list). Numbers must be finite unless AllowNonFinite.
  Positive = 1u << 5,        // must be above 0
  NonNegative = 1u << 6,     // must be at least 0
  AllowNonFinite = 1u << 7,  // may be "Infinity", "-Infinity" or "NaN"
  // Bits 8-11: an upper bound 10^(n-1), set with AtMostTenTo below; 0 is
  // no bound.
  UpperBound = 0xFu << 8,
};

constexpr FieldFlags operator|(FieldFlags a, FieldFlags b) {
  return static_cast<FieldFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr FieldFlags operator&(FieldFlags a, FieldFlags b) {
  return static_cast<FieldFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(FieldFlags set, FieldFlags flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

// The range rule "must be at most 10^exponent" (exponent 0 to 14), e.g.
// FieldFlags::NonNegative | AtMostTenTo(6) for a count of at most a million.
constexpr FieldFlags AtMostTenTo(std::uint32_t exponent) {
  return static_cast<FieldFlags>(((exponent + 1) & 0xFu) << 8);
}

// The bound AtMostTenTo set, if any.
constexpr std::optional<double> UpperBoundOf(FieldFlags set) {
  const std::uint32_t code = (static_cast<std::uint32_t>(set) >> 8) & 0xFu;
  if (code == 0) return std::nullopt;
  double bound = 1.0;
  for (std::uint32_t i = 1; i < code; ++i) bound *= 10.0;
  return bound;
}

namespace detail {
// Accepts any field; only used to ask whether a type declares Fields.
struct FieldProbe {
  template <class T>
  void operator()(std::string_view, T&, FieldFlags = FieldFlags::None) {}
};
}  // namespace detail

// True for types that declare `template <class V> void Fields(V&)`.
template <class T>
concept HasFields = requires(T& t, detail::FieldProbe& probe) {
  t.Fields(probe);
};

template <HasFields T, class V>
void VisitFields(T& object, V& visitor) {
  object.Fields(visitor);
}

// For visitors that only read: Fields() is declared non-const once for all
// traversals, so the const object is walked through a cast and the visitor
// promises not to write.
template <HasFields T, class V>
void VisitFields(const T& object, V& visitor) {
  const_cast<T&>(object).Fields(visitor);
}

// ---- enum names ----

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

template <class E>
struct EnumTable {
  std::string_view typeName;  // short name of the enum type, no namespace
  std::span<const EnumEntry<E>> entries;
  bool isFlags = false;  // values are bit sets of the entries
};

// True for enums that have a name table. The table is found by argument-
// dependent lookup of `EnumNameTable(E)`, which the macros below define next
// to the enum.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNameTable(e) } -> std::convertible_to<const EnumTable<E>&>;
};

template <NamedEnum E>
const EnumTable<E>& EnumNames() {
  return EnumNameTable(E{});
}

// Name of a defined value; empty for a value without an entry.
template <NamedEnum E>
std::string_view EnumToName(E value) {
  for (const auto& e : EnumNames<E>().entries) {
    if (e.value == value) return e.name;
  }
  return {};
}

// The name of a defined value, else its number (messages and log lines).
template <NamedEnum E>
std::string EnumNameOrNumber(E value) {
  const std::string_view name = EnumToName(value);
  return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& e : EnumNames<E>().entries) {
    if (e.name == name) return e.value;
  }
  return std::nullopt;
}

template <NamedEnum E>
bool IsDefinedEnum(E value) {
  for (const auto& e : EnumNames<E>().entries) {
    if (e.value == value) return true;
  }
  return false;
}

template <class E>
constexpr auto EnumToUnderlying(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

namespace detail {
// "flipride::CurrencyType" -> "CurrencyType".
constexpr std::string_view ShortTypeName(std::string_view qualified) {
  auto pos = qualified.rfind("::");
  return pos == std::string_view::npos ? qualified : qualified.substr(pos + 2);
}
}  // namespace detail

// ---- traits visitors share ----

namespace fieldtraits {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T, class D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, T, H, E, A>> : std::true_type {};

template <class T>
inline constexpr bool is_vector_v = IsVector<T>::value;
template <class T>
inline constexpr bool is_std_array_v = IsStdArray<T>::value;
template <class T>
inline constexpr bool is_optional_v = IsOptional<T>::value;
template <class T>
inline constexpr bool is_unique_ptr_v = IsUniquePtr<T>::value;
template <class T>
inline constexpr bool is_shared_ptr_v = IsSharedPtr<T>::value;
template <class T>
inline constexpr bool is_ref_v = IsRef<T>::value;
template <class T>
inline constexpr bool is_string_map_v = IsStringMap<T>::value;

// bool and char are not numbers here.
template <class T>
inline constexpr bool is_integer_v = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

}  // namespace fieldtraits

}  // namespace engine

// ---- macros for enum name tables ----
//
// At namespace scope, next to the enum (same namespace):
//   ENGINE_ENUM_NAMES(CurrencyType, Soft, Hard, Bonus, Star, Ticket)
// For names that are not the member's identifier:
//   ENGINE_ENUM_NAME_TABLE(Kind, {Kind::A, "A kind"}, {Kind::B, "B"})
// For bit-set enums: ENGINE_FLAGS_ENUM_NAMES(RunMode, Endless, TimedLevel, ...)
// For an enum declared inside a class, the ENGINE_MEMBER_... forms inside
// that class.

#define ENGINE_FIELDS_PARENS_ ()
#define ENGINE_FIELDS_EXPAND_(...) \
  ENGINE_FIELDS_EXPAND4_(ENGINE_FIELDS_EXPAND4_(ENGINE_FIELDS_EXPAND4_(ENGINE_FIELDS_EXPAND4_(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND4_(...) \
  ENGINE_FIELDS_EXPAND3_(ENGINE_FIELDS_EXPAND3_(ENGINE_FIELDS_EXPAND3_(ENGINE_FIELDS_EXPAND3_(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND3_(...) \
  ENGINE_FIELDS_EXPAND2_(ENGINE_FIELDS_EXPAND2_(ENGINE_FIELDS_EXPAND2_(ENGINE_FIELDS_EXPAND2_(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND2_(...) \
  ENGINE_FIELDS_EXPAND1_(ENGINE_FIELDS_EXPAND1_(ENGINE_FIELDS_EXPAND1_(ENGINE_FIELDS_EXPAND1_(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND1_(...) __VA_ARGS__
#define ENGINE_ENUM_ENTRIES_(E, ...) __VA_OPT__(ENGINE_FIELDS_EXPAND_(ENGINE_ENUM_ENTRIES_HELPER_(E, __VA_ARGS__)))
#define ENGINE_ENUM_ENTRIES_HELPER_(E, m, ...) \
  ::engine::EnumEntry<E>{E::m, #m}, __VA_OPT__(ENGINE_ENUM_ENTRIES_AGAIN_ ENGINE_FIELDS_PARENS_(E, __VA_ARGS__))
#define ENGINE_ENUM_ENTRIES_AGAIN_() ENGINE_ENUM_ENTRIES_HELPER_

#define ENGINE_ENUM_TABLE_FN_(prefix, E, flags, ...)                                                      \
  prefix const ::engine::EnumTable<E>& EnumNameTable(E) {                                                 \
    static const ::engine::EnumEntry<E> entries_[] = {__VA_ARGS__};                                       \
    static const ::engine::EnumTable<E> table_{::engine::detail::ShortTypeName(#E),                       \
                                               std::span<const ::engine::EnumEntry<E>>(entries_), flags}; \
    return table_;                                                                                        \
  }

#define ENGINE_ENUM_NAMES(E, ...) ENGINE_ENUM_TABLE_FN_(inline, E, false, ENGINE_ENUM_ENTRIES_(E, __VA_ARGS__))
#define ENGINE_FLAGS_ENUM_NAMES(E, ...) ENGINE_ENUM_TABLE_FN_(inline, E, true, ENGINE_ENUM_ENTRIES_(E, __VA_ARGS__))
#define ENGINE_ENUM_NAME_TABLE(E, ...) ENGINE_ENUM_TABLE_FN_(inline, E, false, __VA_ARGS__)

#define ENGINE_MEMBER_ENUM_NAMES(E, ...) ENGINE_ENUM_TABLE_FN_(friend, E, false, ENGINE_ENUM_ENTRIES_(E, __VA_ARGS__))
#define ENGINE_MEMBER_FLAGS_ENUM_NAMES(E, ...) \
  ENGINE_ENUM_TABLE_FN_(friend, E, true, ENGINE_ENUM_ENTRIES_(E, __VA_ARGS__))
#define ENGINE_MEMBER_ENUM_NAME_TABLE(E, ...) ENGINE_ENUM_TABLE_FN_(friend, E, false, __VA_ARGS__)
