#pragma once

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "core/collections/UniqueID.h"
#include "core/save/SerializableDictionary.h"
#include "core/save/XmlConvert.h"
#include "core/save/XmlDateTime.h"
#include "core/save/XmlSerializer.h"
#include "core/save/XmlTypeTraits.h"
#include "engine/asset/Fields.h"

namespace ZK::Serialization {

// Objects keep their members in the order written.
using Json = nlohmann::ordered_json;

// JSON that does not parse or does not fit the type it is read into.
class JsonSerializationException : public std::runtime_error {
 public:
  explicit JsonSerializationException(const std::string& what) : std::runtime_error(what) {}
};

// A request the serializer refuses by design.
class NotSupportedException : public std::logic_error {
 public:
  explicit NotSupportedException(const std::string& what) : std::logic_error(what) {}
};

// Whether a and b are the same text in any letter case (ASCII).
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Enumerations whose JSON form is the member's name; specialise to true_type
// (by default an enumeration is written as its number).
template <class E>
struct JsonEnumAsName : std::false_type {};

// Writes an enumeration as its name and reads a name in any letter case; an
// unknown name reads as the zero value.
template <engine::NamedEnum T>
struct JSONEnumString {
  // The member's name, or the number of a value that has none.
  static std::string Text(T value) {
    const std::string_view name = engine::EnumToName(value);
    return name.empty() ? std::to_string(engine::EnumToUnderlying(value)) : std::string(name);
  }
  static void WriteJson(Json& writer, T value) { writer = Text(value); }
  static T ReadJson(const Json& reader) {
    if (!reader.is_string()) throw std::bad_cast();
    const std::string& text = reader.get_ref<const std::string&>();
    for (const auto& e : engine::EnumNames<T>().entries) {
      if (EqualsIgnoreCase(e.name, text)) return e.value;
    }
    return T{};
  }
};

// Types with a JSON form of their own (members that differ from their
// configured fields): `void WriteJson(Json&) const` and
// `void ReadJson(const Json&)`, which throws for JSON it cannot read.
template <class T>
concept JsonCustom = requires(const T& c, T& m, Json& out, const Json& in) {
  c.WriteJson(out);
  m.ReadJson(in);
};

// JSON of plain records over their field declarations. Members marked
// NoSave are left out, as they are from saves.
class JSONUtility {
 public:
  struct Settings {
    bool indented = false;
    bool omitNulls = false;
  };
  // Compact, absent members written as null.
  static constexpr Settings defaultJSON{false, false};
  // Indented, absent members left out, default values written.
  static constexpr Settings noDefaultsJSON{true, true};

  // Throws JsonSerializationException for text that is not JSON or does
  // not fit T.
  template <class T>
  static T FromJSON(std::string_view json) {
    const Json doc = Parse(json);
    T value{};
    Read(doc, value, "");
    return value;
  }

  // True when the text holds a value (not null); errors throw as FromJSON.
  template <class T>
  static bool ToObject(std::string_view json, T& data) {
    const Json doc = Parse(json);
    if (doc.is_null()) return false;
    T value{};
    Read(doc, value, "");
    data = std::move(value);
    return true;
  }

  // Records only: a number or other plain value is refused (argument
  // error), and so is a generic container (not supported).
  template <class T>
  static std::string ToJson(const T& data, bool pretty) {
    return ToJson(data, pretty ? noDefaultsJSON : defaultJSON);
  }
  template <class T>
  static std::string ToJson(const T& data, const Settings& settings) {
    if constexpr (!std::is_class_v<T>) {
      throw std::invalid_argument("Non Serializable type " + XmlSerializer::TypeName<T>());
    } else if constexpr (IsGeneric<T>::value) {
      throw NotSupportedException("Generic classes need to be made specific first");
    } else {
      Json doc;
      Write(doc, data, settings);
      return Dump(doc, settings.indented);
    }
  }

  // The same JSON, indented.
  static std::string Prettify(std::string_view json);

  static Json Parse(std::string_view json);
  static std::string Dump(const Json& doc, bool indented);
  static Json FloatValue(double value, bool single);

  template <class T>
  static void Write(Json& out, const T& value, const Settings& settings);
  template <class T>
  static void Read(const Json& in, T& value, const std::string& path);

 private:
  template <class T>
  struct IsGeneric
      : std::bool_constant<IsList<T>::value || IsOptionalRef<T>::value || engine::fieldtraits::is_std_array_v<T> ||
                           engine::fieldtraits::is_string_map_v<T>> {};
  template <class K, class V>
  struct IsGeneric<SerializableDictionary<K, V>> : std::true_type {};

  template <class T>
  static constexpr bool IsDictionary = requires(const T& d) {
    typename T::key_type;
    typename T::mapped_type;
    d.Keys();
    d.Find(std::declval<const typename T::key_type&>());
  };

  static const Json* FindMember(const Json& object, std::string_view name);
  [[noreturn]] static void Fail(const std::string& path, const std::string& what);

  // One writer per kind of value; Write chooses.
  template <class T>
  static void WriteEnum(Json& out, T value);
  template <class T>
  static void WriteOptional(Json& out, const T& value, const Settings& settings);
  template <class T>
  static void WriteSequence(Json& out, const T& values, const Settings& settings);
  template <class T>
  static void WriteMap(Json& out, const T& map, const Settings& settings);
  template <class T>
  static void WriteRecord(Json& out, const T& value, const Settings& settings);
  // Ids are records of their one field.
  static void WriteId(Json& out, const UniqueID& value, const Settings& settings);

  // One reader per kind of value; ReadValue chooses, and Read reports any
  // other failure with the path.
  template <class T>
  static void ReadValue(const Json& in, T& value, const std::string& path);
  static void ReadString(const Json& in, std::string& value, const std::string& path);
  static bool ReadBool(const Json& in, const std::string& path);
  // A number, or its text.
  static double ReadDouble(const Json& in, const std::string& path);
  // ReadDouble for a float field: a finite number beyond the float range fails
  // rather than turning into an infinity no one wrote.
  static float ReadSingle(const Json& in, const std::string& path);
  // The JSON integer equal to a whole floating-point number. A fraction fails,
  // and so does a number beyond every 64-bit integer, whose cast is undefined.
  static Json WholeFloat(const Json& in, const std::string& path);
  // A JSON integer, or a whole floating-point number, within the bounds.
  static std::int64_t ReadSigned(const Json& in, std::int64_t min, std::int64_t max, const std::string& path);
  static std::uint64_t ReadUnsigned(const Json& in, std::uint64_t max, const std::string& path);
  template <class T>
  static void ReadInteger(const Json& in, T& value, const std::string& path);
  template <class T>
  static void ReadEnum(const Json& in, T& value, const std::string& path);
  static DateTime ReadDateTime(const Json& in, const std::string& path);
  template <class T>
  static void ReadOptional(const Json& in, T& value, const std::string& path);
  template <class T>
  static void ReadList(const Json& in, T& value, const std::string& path);
  template <class T>
  static void ReadArray(const Json& in, T& value, const std::string& path);
  template <class T>
  static void ReadStringMap(const Json& in, T& value, const std::string& path);
  template <class T>
  static void ReadDictionary(const Json& in, T& value, const std::string& path);
  template <class T>
  static void ReadRecord(const Json& in, T& value, const std::string& path);
  static void ReadId(const Json& in, UniqueID& value, const std::string& path);

  struct FieldWriter {
    Json& object;
    const Settings& settings;
    template <class T>
    void operator()(std::string_view name, T& value, engine::FieldFlags flags = engine::FieldFlags::None) {
      if (engine::HasFlag(flags, engine::FieldFlags::NoSave)) return;
      Json member;
      Write(member, value, settings);
      if (member.is_null() && settings.omitNulls) return;
      object[std::string(name)] = std::move(member);
    }
  };

  struct FieldReader {
    const Json& object;
    const std::string& path;
    template <class T>
    void operator()(std::string_view name, T& value, engine::FieldFlags flags = engine::FieldFlags::None) {
      if (engine::HasFlag(flags, engine::FieldFlags::NoSave)) return;
      if (const Json* member = FindMember(object, name)) {
        Read(*member, value, path.empty() ? std::string(name) : path + "." + std::string(name));
      }
    }
  };

  template <class K>
  static std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
      return key;
    } else if constexpr (std::is_enum_v<K> && engine::NamedEnum<K>) {
      return JSONEnumString<K>::Text(key);
    } else if constexpr (XmlSerializer::IsText<K>) {
      return XmlSerializer::ToText(key);
    } else if constexpr (requires { key.ToString(); }) {
      return key.ToString();
    } else {
      throw JsonSerializationException("the dictionary key has no text form");
    }
  }

  template <class K>
  static K KeyFromText(const std::string& text, const std::string& path) {
    if constexpr (std::is_same_v<K, std::string>) {
      return text;
    } else if constexpr (std::is_enum_v<K> && engine::NamedEnum<K>) {
      if (auto v = engine::EnumFromName<K>(text)) return *v;
      return static_cast<K>(XmlSerializer::FromText<std::underlying_type_t<K>>(text));
    } else if constexpr (XmlSerializer::IsText<K>) {
      return XmlSerializer::FromText<K>(text);
    } else if constexpr (std::is_constructible_v<K, std::string>) {
      return K(text);
    } else {
      Fail(path, "the dictionary key has no text form");
    }
  }
};

// Chooses the settings of a JSON write: the given ones, else the compact
// defaults, or the indented ones when minify is set.
class JsonHelper {
 public:
  std::optional<JSONUtility::Settings> jsonSettings;
  bool minify = false;
  JSONUtility::Settings Settings() const {
    if (jsonSettings) return *jsonSettings;
    return minify ? JSONUtility::noDefaultsJSON : JSONUtility::defaultJSON;
  }
};

template <class T>
void JSONUtility::Write(Json& out, const T& value, const Settings& settings) {
  if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
    out = value;
  } else if constexpr (std::is_floating_point_v<T>) {
    out = FloatValue(static_cast<double>(value), std::is_same_v<T, float>);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    out = static_cast<std::int64_t>(value);
  } else if constexpr (std::is_integral_v<T>) {
    out = static_cast<std::uint64_t>(value);
  } else if constexpr (std::is_enum_v<T>) {
    WriteEnum(out, value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    out = XmlText<DateTime>::ToText(value);
  } else if constexpr (JsonCustom<T>) {
    value.WriteJson(out);
  } else if constexpr (IsOptionalRef<T>::value) {
    WriteOptional(out, value, settings);
  } else if constexpr (engine::fieldtraits::is_ref_v<T>) {
    out = nullptr;
  } else if constexpr (IsList<T>::value || engine::fieldtraits::is_std_array_v<T>) {
    WriteSequence(out, value, settings);
  } else if constexpr (engine::fieldtraits::is_string_map_v<T> || IsDictionary<T>) {
    WriteMap(out, value, settings);
  } else if constexpr (engine::HasFields<T>) {
    WriteRecord(out, value, settings);
  } else if constexpr (std::is_base_of_v<UniqueID, T>) {
    WriteId(out, value, settings);
  } else {
    throw JsonSerializationException("the type has no JSON form");
  }
}

template <class T>
void JSONUtility::WriteEnum(Json& out, T value) {
  if constexpr (engine::NamedEnum<T> && JsonEnumAsName<T>::value) {
    JSONEnumString<T>::WriteJson(out, value);
  } else {
    out = static_cast<std::int64_t>(engine::EnumToUnderlying(value));
  }
}

template <class T>
void JSONUtility::WriteOptional(Json& out, const T& value, const Settings& settings) {
  if (value) {
    Write(out, *value, settings);
  } else {
    out = nullptr;
  }
}

template <class T>
void JSONUtility::WriteSequence(Json& out, const T& values, const Settings& settings) {
  out = Json::array();
  for (const auto& item : values) {
    Json element;
    Write(element, item, settings);
    out.push_back(std::move(element));
  }
}

template <class T>
void JSONUtility::WriteMap(Json& out, const T& map, const Settings& settings) {
  out = Json::object();
  for (const auto& [k, v] : map) Write(out[KeyText(k)], v, settings);
}

template <class T>
void JSONUtility::WriteRecord(Json& out, const T& value, const Settings& settings) {
  out = Json::object();
  FieldWriter writer{out, settings};
  engine::VisitFields(value, writer);
}

template <class T>
void JSONUtility::Read(const Json& in, T& value, const std::string& path) {
  try {
    ReadValue(in, value, path);
  } catch (const JsonSerializationException&) {
    throw;
  } catch (const std::exception& e) {
    Fail(path, e.what());
  }
}

template <class T>
void JSONUtility::ReadValue(const Json& in, T& value, const std::string& path) {
  if constexpr (std::is_same_v<T, std::string>) {
    ReadString(in, value, path);
  } else if constexpr (std::is_same_v<T, bool>) {
    value = ReadBool(in, path);
  } else if constexpr (std::is_floating_point_v<T>) {
    if constexpr (std::is_same_v<T, float>) {
      value = ReadSingle(in, path);
    } else {
      value = static_cast<T>(ReadDouble(in, path));
    }
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(in, value, path);
  } else if constexpr (std::is_enum_v<T>) {
    ReadEnum(in, value, path);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    value = ReadDateTime(in, path);
  } else if constexpr (JsonCustom<T>) {
    value.ReadJson(in);
  } else if constexpr (IsOptionalRef<T>::value) {
    ReadOptional(in, value, path);
  } else if constexpr (engine::fieldtraits::is_ref_v<T>) {
    value = nullptr;
  } else if constexpr (IsList<T>::value) {
    ReadList(in, value, path);
  } else if constexpr (engine::fieldtraits::is_std_array_v<T>) {
    ReadArray(in, value, path);
  } else if constexpr (engine::fieldtraits::is_string_map_v<T>) {
    ReadStringMap(in, value, path);
  } else if constexpr (IsDictionary<T>) {
    ReadDictionary(in, value, path);
  } else if constexpr (engine::HasFields<T>) {
    ReadRecord(in, value, path);
  } else if constexpr (std::is_base_of_v<UniqueID, T>) {
    ReadId(in, value, path);
  } else {
    Fail(path, "the type has no JSON form");
  }
}

template <class T>
void JSONUtility::ReadInteger(const Json& in, T& value, const std::string& path) {
  if (in.is_string()) {
    value = XmlSerializer::FromText<T>(in.get_ref<const std::string&>());
  } else if constexpr (std::is_signed_v<T>) {
    value = static_cast<T>(ReadSigned(in, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), path));
  } else {
    value = static_cast<T>(ReadUnsigned(in, std::numeric_limits<T>::max(), path));
  }
}

template <class T>
void JSONUtility::ReadEnum(const Json& in, T& value, const std::string& path) {
  if (!in.is_string()) {
    std::underlying_type_t<T> raw{};
    Read(in, raw, path);
    value = static_cast<T>(raw);
  } else if constexpr (engine::NamedEnum<T>) {
    value = JSONEnumString<T>::ReadJson(in);
  } else {
    Fail(path, "expected a number");
  }
}

template <class T>
void JSONUtility::ReadOptional(const Json& in, T& value, const std::string& path) {
  using Target = typename IsOptionalRef<T>::Target;
  if (in.is_null()) {
    value = T{};
  } else if constexpr (engine::fieldtraits::is_optional_v<T>) {
    value.emplace();
    Read(in, *value, path);
  } else if constexpr (!std::is_default_constructible_v<Target> || std::is_abstract_v<Target>) {
    Fail(path, "no constructible type");
  } else if constexpr (engine::fieldtraits::is_shared_ptr_v<T>) {
    auto made = std::make_shared<Target>();
    Read(in, *made, path);
    value = std::move(made);
  } else {
    auto made = std::make_unique<Target>();
    Read(in, *made, path);
    value = std::move(made);
  }
}

template <class T>
void JSONUtility::ReadList(const Json& in, T& value, const std::string& path) {
  if (in.is_null()) {
    value.clear();
    return;
  }
  if (!in.is_array()) Fail(path, "expected an array");
  value.clear();
  std::size_t i = 0;
  for (const auto& element : in) {
    typename T::value_type item{};
    Read(element, item, path + "[" + std::to_string(i++) + "]");
    value.push_back(std::move(item));
  }
}

template <class T>
void JSONUtility::ReadArray(const Json& in, T& value, const std::string& path) {
  if (!in.is_array() || in.size() > value.size()) {
    Fail(path, "expected an array of at most " + std::to_string(value.size()) + " values");
  }
  for (std::size_t i = 0; i < in.size(); ++i) Read(in[i], value[i], path + "[" + std::to_string(i) + "]");
}

template <class T>
void JSONUtility::ReadStringMap(const Json& in, T& value, const std::string& path) {
  if (!in.is_object()) Fail(path, "expected an object");
  value.clear();
  for (const auto& [k, v] : in.items()) Read(v, value[k], path + "." + k);
}

template <class T>
void JSONUtility::ReadDictionary(const Json& in, T& value, const std::string& path) {
  if (!in.is_object()) Fail(path, "expected an object");
  value.Clear();
  for (const auto& [k, v] : in.items()) {
    typename T::mapped_type item{};
    Read(v, item, path + "." + k);
    value.Set(KeyFromText<typename T::key_type>(k, path), std::move(item));
  }
}

template <class T>
void JSONUtility::ReadRecord(const Json& in, T& value, const std::string& path) {
  if (!in.is_object()) Fail(path, "expected an object");
  FieldReader reader{in, path};
  engine::VisitFields(value, reader);
}

}  // namespace ZK::Serialization
