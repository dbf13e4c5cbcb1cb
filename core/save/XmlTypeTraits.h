#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/save/XmlReader.h"
#include "core/save/XmlWriter.h"
#include "engine/asset/Fields.h"

namespace ZK::Serialization {

// How the XML serializer sees a type.
//
// - Records declare `template <class V> void Fields(V& v)` and their element
//   name as `static constexpr const char* XmlName = "TypeName";`. A derived
//   record declares its own XmlName; the base's would be inherited. Fields
//   flagged NoSave are left out, XmlAttribute ones become attributes of the
//   record's element.
// - Types with their own XML form have `void WriteXml(XmlWriter&) const` and
//   `void ReadXml(XmlReader&)` and an XmlName, or a static XmlRootName().
// - std::optional, std::unique_ptr and std::shared_ptr are references: an
//   empty one is left out.
// - std::vector<T> and std::array<T, N> are lists; std::vector<std::uint8_t>
//   is Base64 binary.
// - Enumerations are written by the names of their ENGINE_ENUM_NAMES table
//   (the element of an enumeration value is the table's type name); one
//   without a table is written as its number.

template <class T>
concept XmlRecord = engine::HasFields<T>;

template <class T>
concept XmlCustom = requires(const T& c, T& m, XmlWriter& w, XmlReader& r) {
  c.WriteXml(w);
  m.ReadXml(r);
};

template <class T>
concept HasXmlName = requires {
  { T::XmlName } -> std::convertible_to<const char*>;
};

template <class T>
concept HasXmlRootName = requires {
  { T::XmlRootName() } -> std::convertible_to<std::string>;
};

template <class T>
struct IsOptionalRef : std::false_type {};
template <class T>
struct IsOptionalRef<std::optional<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsOptionalRef<std::unique_ptr<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsOptionalRef<std::shared_ptr<T>> : std::true_type {
  using Target = T;
};

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {
  using Item = T;
};

template <class T>
inline constexpr bool IsBinary = std::is_same_v<T, std::vector<std::uint8_t>>;

// Element names of built-in values and their type names inside the names of
// generic types (SerializableDictionaryOfStringInt32).
template <class T>
struct XmlBuiltin {
  static constexpr bool known = false;
};

#define ZK_XML_BUILTIN(Type, Element, Clr)          \
  template <>                                       \
  struct XmlBuiltin<Type> {                         \
    static constexpr bool known = true;             \
    static constexpr const char* element = Element; \
    static constexpr const char* typeName = Clr;    \
  }

ZK_XML_BUILTIN(std::string, "string", "String");
ZK_XML_BUILTIN(bool, "boolean", "Boolean");
ZK_XML_BUILTIN(std::int8_t, "byte", "SByte");
ZK_XML_BUILTIN(std::uint8_t, "unsignedByte", "Byte");
ZK_XML_BUILTIN(std::int16_t, "short", "Int16");
ZK_XML_BUILTIN(std::uint16_t, "unsignedShort", "UInt16");
ZK_XML_BUILTIN(std::int32_t, "int", "Int32");
ZK_XML_BUILTIN(std::uint32_t, "unsignedInt", "UInt32");
ZK_XML_BUILTIN(std::int64_t, "long", "Int64");
ZK_XML_BUILTIN(std::uint64_t, "unsignedLong", "UInt64");
ZK_XML_BUILTIN(float, "float", "Single");
ZK_XML_BUILTIN(double, "double", "Double");
ZK_XML_BUILTIN(std::vector<std::uint8_t>, "base64Binary", "Byte[]");

#undef ZK_XML_BUILTIN

// Further values written as text (date-times): specialise with
//   static constexpr const char* element, typeName;
//   static std::string ToText(const T&);
//   static T FromText(std::string_view);   // throws XmlFormatException
template <class T>
struct XmlText {
  static constexpr bool known = false;
};

}  // namespace ZK::Serialization
