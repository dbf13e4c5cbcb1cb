#pragma once

#include <cctype>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/save/XmlConvert.h"
#include "core/save/XmlSerializer.h"
#include "core/save/XmlTypeTraits.h"
#include "engine/asset/Fields.h"
#include "engine/asset/TypeRegistry.h"

namespace ZK::RemoteSettings {

template <class T>
inline constexpr bool kNoConversion = false;

// Name of T in messages about a remote value ("Int32", "Boolean", an enum's name).
template <class T>
std::string RemoteValueTypeName() {
  if constexpr (Serialization::XmlBuiltin<T>::known) {
    return Serialization::XmlBuiltin<T>::typeName;
  } else if constexpr (engine::NamedEnum<T>) {
    return std::string(engine::EnumNames<T>().typeName);
  } else {
    return engine::TypeRegistry::Global().NameOf(typeid(T));
  }
}

// Converts one remote text value, culture-free: texts as they are, "true" and
// "false" in any letter case, numbers in range, enum members by name. False
// when the text does not convert; `out` is then untouched.
template <class T>
bool ConvertRemoteValue(std::string_view text, T& out) {
  if constexpr (std::is_same_v<T, std::string>) {
    out = std::string(text);
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    const std::string_view t = Serialization::XmlConvert::Trim(text);
    auto equals = [t](std::string_view word) {
      if (t.size() != word.size()) return false;
      for (std::size_t i = 0; i < t.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(t[i])) != word[i]) return false;
      }
      return true;
    };
    if (equals("true")) {
      out = true;
      return true;
    }
    if (equals("false")) {
      out = false;
      return true;
    }
    return false;
  } else if constexpr (std::is_arithmetic_v<T>) {
    try {
      out = Serialization::XmlSerializer::FromText<T>(text);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  } else if constexpr (engine::NamedEnum<T>) {
    if (auto v = engine::EnumFromName<T>(Serialization::XmlConvert::Trim(text))) {
      out = *v;
      return true;
    }
    return false;
  } else {
    static_assert(kNoConversion<T>, "no text conversion for this type");
  }
}

}  // namespace ZK::RemoteSettings
