/*
 * Converts C++ values to XML elements and back, choosing the form of each value at compile time
 * from the traits of its static type. Serialize gets an element name from RootName and passes it
 * to WriteElement, which recurses through records, lists and references until it reaches ToText or
 * Base64; Deserialize goes down the same way through ReadElement and FromText. Records are walked
 * by engine::VisitFields with small visitor structs, in two passes when writing and one when
 * reading. The two if constexpr chains must agree in their branches, or a value is written in one
 * form and read in another. Deserialize does not look at the element's name, so CanDeserialize has
 * to be asked first.
 */
#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/save/ByteEncoding.h"
#include "core/save/XmlConvert.h"
#include "core/save/XmlDateTime.h"
#include "core/save/XmlReader.h"
#include "core/save/XmlTypeTraits.h"
#include "core/save/XmlWriter.h"
#include "engine/asset/Fields.h"

namespace ZK::Serialization {

// A value that the serializer cannot write (an enumeration value without a
// name, a live scene reference, a type with no XML form).
class XmlSerializationException : public std::runtime_error {
 public:
  explicit XmlSerializationException(const std::string& what) : std::runtime_error(what) {}
};

// Writes and reads values as XML elements over the field declarations of
// their types: one child element per field in declaration order (base
// members first), absent references left out, built-in values under their
// own element names.
class XmlSerializer {
 public:
  // The element that holds a T written on its own (a root, a list item, a
  // dictionary key or value).
  template <class T>
  static std::string RootName();
  // T's name inside the name of a generic type.
  template <class T>
  static std::string TypeName();

  // Whether element can be read as a T: its name is T's root name and it is
  // in no namespace.
  template <class T>
  static bool CanDeserialize(pugi::xml_node element);

  // An empty optional or pointer passed here writes nothing at all, because WriteElement leaves
  // absent references out.
  template <class T>
  static void Serialize(XmlWriter& writer, const T& value) {
    WriteElement(writer, RootName<T>(), value);
  }
  // element must be one that CanDeserialize accepts.
  template <class T>
  static void Deserialize(pugi::xml_node element, T& value);

  template <class T>
  static void WriteElement(XmlWriter& writer, std::string_view name, const T& value);
  template <class T>
  static void ReadElement(pugi::xml_node element, T& value);

  // Decides what may stand in an attribute or as plain element text. Binary is taken out because
  // XmlBuiltin knows it only for its names; ToText has no branch for it and would fail to compile.
  // Enumerations count even without a name table, since they fall back to their number.
  template <class T>
  static constexpr bool IsText = (XmlBuiltin<T>::known && !IsBinary<T>) || XmlText<T>::known || std::is_enum_v<T>;
  template <class T>
  static std::string ToText(const T& value);
  template <class T>
  static T FromText(std::string_view text);

 private:
  // Ties the condition of a static_assert to T, so that it fires only when that branch is
  // instantiated; a bare false may be rejected in a template nobody uses.
  template <class T>
  struct DependentFalse : std::false_type {};

  // Raises only an ASCII letter and ignores the locale: "int" becomes "Int", while an empty name
  // or one starting with another character comes back as it was.
  static std::string Pascal(std::string name) {
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
  }

  // The nearest xmlns going up from the element decides, itself included. An xmlns="" therefore
  // cancels a namespace declared further out, and the walk ends at the document node, which is not
  // an element.
  static bool InNoNamespace(pugi::xml_node element) {
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
      if (pugi::xml_attribute ns = n.attribute("xmlns")) return ns.value()[0] == '\0';
    }
    return true;
  }

  // Searches from the first child on each call, so the order of elements in the file need not
  // match the field order. Among children of the same name the first wins; with none, the empty
  // node returned tests false.
  static pugi::xml_node FindChild(pugi::xml_node element, std::string_view name) {
    for (pugi::xml_node c = XmlReader::FirstChildElement(element); c; c = XmlReader::NextElement(c)) {
      if (name == c.name()) return c;
    }
    return {};
  }

  struct AttributeWriter {
    XmlWriter& writer;
    template <class T>
    void operator()(std::string_view name, T& value, engine::FieldFlags flags = engine::FieldFlags::None) {
      if (!engine::HasFlag(flags, engine::FieldFlags::XmlAttribute) ||
          engine::HasFlag(flags, engine::FieldFlags::NoSave)) {
        return;
      }
      if constexpr (IsText<T>) {
        writer.WriteAttributeString(name, ToText(value));
      } else if constexpr (IsOptionalRef<T>::value) {
        // Recurses with the same flags so that the inner call passes the check above again. An
        // empty reference gives no attribute.
        if (value) (*this)(name, *value, flags);
      } else {
        // Thrown at run time because flags are run-time values: this branch is compiled for each
        // field type, flagged or not, and a static_assert would reject any record that merely has
        // a list in it.
        throw XmlSerializationException("field '" + std::string(name) + "' cannot be an attribute");
      }
    }
  };

  // Takes the saved fields that AttributeWriter passes over. The two flag tests have to stay
  // complementary, or a field is written twice or lost.
  struct ElementWriter {
    XmlWriter& writer;
    template <class T>
    void operator()(std::string_view name, T& value, engine::FieldFlags flags = engine::FieldFlags::None) {
      if (engine::HasFlag(flags, engine::FieldFlags::XmlAttribute) ||
          engine::HasFlag(flags, engine::FieldFlags::NoSave)) {
        return;
      }
      WriteElement(writer, name, value);
    }
  };

  // Fills a record in place. A field whose attribute or element is missing keeps the value it had,
  // so the defaults of a freshly built record survive; elements that match no field are ignored.
  struct FieldReader {
    pugi::xml_node element;
    template <class T>
    void operator()(std::string_view name, T& value, engine::FieldFlags flags = engine::FieldFlags::None) {
      // Tested before anything is looked up, so a NoSave field stays untouched even if the XML has
      // an element or attribute of that name.
      if (engine::HasFlag(flags, engine::FieldFlags::NoSave)) return;
      if (engine::HasFlag(flags, engine::FieldFlags::XmlAttribute)) {
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
          if (name != a.name()) continue;
          if constexpr (IsText<T>) {
            value = FromText<T>(a.value());
          } else if constexpr (IsOptionalRef<T>::value) {
            using Target = typename IsOptionalRef<T>::Target;
            if constexpr (!IsText<Target>) {
              throw XmlFormatException("field '" + std::string(name) + "' cannot be an attribute");
            } else if constexpr (engine::fieldtraits::is_optional_v<T>) {
              // The target is made only once the attribute has been found, so an absent attribute
              // does not turn an empty reference into a default value.
              value = FromText<Target>(a.value());
            } else if constexpr (engine::fieldtraits::is_shared_ptr_v<T>) {
              value = std::make_shared<Target>(FromText<Target>(a.value()));
            } else {
              value = std::make_unique<Target>(FromText<Target>(a.value()));
            }
          }
          return;
        }
        return;
      }
      if (pugi::xml_node child = FindChild(element, name)) ReadElement(child, value);
    }
  };
};

// ---- names ----

template <class T>
std::string XmlSerializer::RootName() {
  // The built-in test has to precede the list test: std::vector<std::uint8_t> is both, and must be
  // named "base64Binary" rather than "ArrayOfUnsignedByte".
  if constexpr (XmlBuiltin<T>::known) {
    return XmlBuiltin<T>::element;
  } else if constexpr (XmlText<T>::known) {
    return XmlText<T>::element;
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (engine::NamedEnum<T>) {
      return std::string(engine::EnumNames<T>().typeName);
    } else {
      // Only the element name is impossible here. As a record field such an enumeration can still
      // be written, because the field supplies the name and ToText gives the number.
      throw XmlSerializationException("an enumeration without a name table has no element name");
    }
  } else if constexpr (HasXmlName<T>) {
    return T::XmlName;
  } else if constexpr (HasXmlRootName<T>) {
    return T::XmlRootName();
  } else if constexpr (IsOptionalRef<T>::value) {
    // A reference shares its target's name, so a list of T and a list of std::optional<T> have the
    // same item elements.
    return RootName<typename IsOptionalRef<T>::Target>();
  } else if constexpr (IsList<T>::value) {
    // Nested lists build up from the inside: std::int32_t is "int", a vector of it "ArrayOfInt",
    // and a vector of those "ArrayOfArrayOfInt".
    return "ArrayOf" + Pascal(RootName<typename IsList<T>::Item>());
  } else if constexpr (engine::fieldtraits::is_std_array_v<T>) {
    return "ArrayOf" + Pascal(RootName<typename T::value_type>());
  } else {
    throw XmlSerializationException("the type has no XML element name");
  }
}

// Differs from RootName for built-ins and vectors: std::vector<std::int32_t> is "ArrayOfInt" as an
// element but "ListOfInt32" here. A std::array has no branch of its own and takes its root name,
// "ArrayOfInt".
template <class T>
std::string XmlSerializer::TypeName() {
  if constexpr (XmlBuiltin<T>::known) {
    return XmlBuiltin<T>::typeName;
  } else if constexpr (XmlText<T>::known) {
    return XmlText<T>::typeName;
  } else if constexpr (IsOptionalRef<T>::value) {
    return TypeName<typename IsOptionalRef<T>::Target>();
  } else if constexpr (IsList<T>::value) {
    return "ListOf" + TypeName<typename IsList<T>::Item>();
  } else {
    return Pascal(RootName<T>());
  }
}

// For a T without a root name this throws instead of returning false, as soon as it is given an
// element.
template <class T>
bool XmlSerializer::CanDeserialize(pugi::xml_node element) {
  return element.type() == pugi::node_element && RootName<T>() == element.name() && InNoNamespace(element);
}

// ---- text values ----

template <class T>
std::string XmlSerializer::ToText(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return XmlConvert::ToString(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return XmlConvert::ToString(value);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return XmlConvert::ToString(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return XmlConvert::ToString(static_cast<std::uint64_t>(value));
  } else if constexpr (XmlText<T>::known) {
    return XmlText<T>::ToText(value);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (engine::NamedEnum<T>) {
      const auto& table = engine::EnumNames<T>();
      if (!table.isFlags) {
        const std::string_view name = engine::EnumToName(value);
        if (name.empty()) {
          throw XmlSerializationException(
              "instance validation error: " + std::to_string(engine::EnumToUnderlying(value)) +
              " is not a valid value for " + std::string(table.typeName));
        }
        return std::string(name);
      }
      using U = std::underlying_type_t<T>;
      // Holds the bits not yet named. Testing entries against it, not against the full value,
      // keeps aliases from being written twice: with A=1, B=2, AB=3 in that order, 3 gives "A B",
      // and with AB first it gives just "AB".
      U rest = static_cast<U>(value);
      std::string text;
      for (const auto& e : table.entries) {
        const U bits = static_cast<U>(e.value);
        // A zero entry has to be skipped, since (rest & 0) == 0 holds for each value and its name
        // would be added every time.
        if (bits != 0 && (rest & bits) == bits) {
          if (!text.empty()) text += ' ';
          text += e.name;
          rest = static_cast<U>(rest & ~bits);
        }
      }
      // Bits without a name would be lost on reading, so they are refused: with only 1 and 2
      // named, 5 leaves 4 and throws.
      if (rest != 0) {
        throw XmlSerializationException(
            "instance validation error: " + std::to_string(engine::EnumToUnderlying(value)) +
            " is not a valid value for " + std::string(table.typeName));
      }
      // Only zero gets here without text. It is written by its own name if the table has one,
      // otherwise as an empty string, which FromText turns back into zero.
      if (text.empty()) {
        const std::string_view zero = engine::EnumToName(value);
        text = std::string(zero);
      }
      return text;
    } else {
      return ToText(engine::EnumToUnderlying(value));
    }
  } else {
    static_assert(DependentFalse<T>::value, "not a text value");
  }
}

template <class T>
T XmlSerializer::FromText(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    return XmlConvert::ToBoolean(text);
  } else if constexpr (std::is_same_v<T, float>) {
    return XmlConvert::ToSingle(text);
  } else if constexpr (std::is_same_v<T, double>) {
    return XmlConvert::ToDouble(text);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return static_cast<T>(XmlConvert::ToInt64(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_integral_v<T>) {
    // T's maximum goes along because the cast would wrap silently: 300 cast to std::uint8_t is 44.
    // The signed branch passes both ends for the same reason.
    return static_cast<T>(XmlConvert::ToUInt64(text, std::numeric_limits<T>::max()));
  } else if constexpr (XmlText<T>::known) {
    return XmlText<T>::FromText(text);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (engine::NamedEnum<T>) {
      const auto& table = engine::EnumNames<T>();
      const std::string_view trimmed = XmlConvert::Trim(text);
      if (!table.isFlags) {
        if (auto v = engine::EnumFromName<T>(trimmed)) return *v;
        throw XmlFormatException("instance validation error: '" + std::string(text) + "' is not a valid value for " +
                                 std::string(table.typeName));
      }
      using U = std::underlying_type_t<T>;
      U bits = 0;
      std::string_view rest = trimmed;
      // Ors the named values together, so order and repeats don't matter. Doubled spaces yield
      // empty words, which are skipped: with A=1 and B=2, "A  B" splits into "A", "" and "B" and
      // gives 3. An unknown word throws and is not dropped.
      while (!rest.empty()) {
        const auto space = rest.find(' ');
        const std::string_view word = rest.substr(0, space);
        if (!word.empty()) {
          const auto v = engine::EnumFromName<T>(word);
          if (!v) {
            throw XmlFormatException("instance validation error: '" + std::string(word) +
                                     "' is not a valid value for " + std::string(table.typeName));
          }
          bits = static_cast<U>(bits | static_cast<U>(*v));
        }
        // The last word has no space after it. Without this exit, npos + 1 would wrap to 0,
        // nothing would be removed and the loop would never end.
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
      }
      return static_cast<T>(bits);
    } else {
      return static_cast<T>(FromText<std::underlying_type_t<T>>(text));
    }
  } else {
    static_assert(DependentFalse<T>::value, "not a text value");
  }
}

// ---- elements ----

template <class T>
void XmlSerializer::WriteElement(XmlWriter& writer, std::string_view name, const T& value) {
  // Branch order matters here. Binary must come before lists because a byte vector is both, and
  // XmlCustom before XmlRecord so that a type offering both forms uses its own WriteXml.
  if constexpr (IsBinary<T>) {
    writer.WriteElementString(name, SaveSystem::ByteEncoding::ToBase64(value));
  } else if constexpr (IsText<T>) {
    writer.WriteElementString(name, ToText(value));
  } else if constexpr (IsOptionalRef<T>::value) {
    if (value) WriteElement(writer, name, *value);
  } else if constexpr (engine::fieldtraits::is_ref_v<T>) {
    if (value) throw XmlSerializationException("field '" + std::string(name) + "' holds a live reference");
  } else if constexpr (XmlCustom<T>) {
    // The element's tags are written here, so WriteXml supplies only what goes inside them.
    writer.WriteStartElement(name);
    value.WriteXml(writer);
    writer.WriteEndElement();
  } else if constexpr (XmlRecord<T>) {
    writer.WriteStartElement(name);
    // Attributes belong to the start tag, so they need a full pass over the fields before the
    // first child element is written.
    AttributeWriter attributes{writer};
    engine::VisitFields(value, attributes);
    ElementWriter elements{writer};
    engine::VisitFields(value, elements);
    writer.WriteEndElement();
  } else if constexpr (IsList<T>::value || engine::fieldtraits::is_std_array_v<T>) {
    using Item = typename T::value_type;
    // Resolved before the start tag is written and before the loop, so an item type without an
    // element name throws even when the list is empty.
    const std::string item = RootName<Item>();
    writer.WriteStartElement(name);
    for (const auto& entry : value) {
      if constexpr (IsOptionalRef<Item>::value) {
        // Absent items leave no placeholder: a list of a, empty, b reads back as a, b.
        if (!entry) continue;
      }
      WriteElement(writer, item, entry);
    }
    writer.WriteEndElement();
  } else {
    // Left to run time because ElementWriter compiles this call for NoSave fields too, and then
    // returns before reaching it. A record may thus hold a type with no XML form as long as it is
    // flagged.
    throw XmlSerializationException("field '" + std::string(name) + "' has a type with no XML form");
  }
}

// How much of the old value survives depends on its kind: records are merged field by field,
// vectors are replaced, and arrays are overwritten from the front.
template <class T>
void XmlSerializer::ReadElement(pugi::xml_node element, T& value) {
  if constexpr (IsBinary<T>) {
    value = SaveSystem::ByteEncoding::FromBase64(XmlReader::TextOf(element));
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = XmlReader::TextOf(element);
  } else if constexpr (IsText<T>) {
    value = FromText<T>(XmlReader::TextOf(element));
  } else if constexpr (engine::fieldtraits::is_optional_v<T>) {
    // Drops any old content first, so a record inside starts from its defaults. An element that is
    // present but empty still leaves a filled optional.
    value.emplace();
    ReadElement(element, *value);
  } else if constexpr (IsOptionalRef<T>::value) {
    using Target = typename IsOptionalRef<T>::Target;
    // Abstract targets and those without a default constructor can be written but not created
    // again, so they fail only when their element actually turns up.
    if constexpr (std::is_default_constructible_v<Target> && !std::is_abstract_v<Target>) {
      if constexpr (engine::fieldtraits::is_shared_ptr_v<T>) {
        // Built aside and moved in at the end, so if reading throws, the old pointer is still in
        // place.
        auto made = std::make_shared<Target>();
        ReadElement(element, *made);
        value = std::move(made);
      } else {
        auto made = std::make_unique<Target>();
        ReadElement(element, *made);
        value = std::move(made);
      }
    } else {
      throw XmlFormatException(std::string("element '") + element.name() + "' names no constructible type");
    }
  } else if constexpr (engine::fieldtraits::is_ref_v<T>) {
    // WriteElement never stores a live reference, so there is nothing to restore and the field is
    // cleared.
    value = nullptr;
  } else if constexpr (XmlCustom<T>) {
    XmlReader reader(element);
    value.ReadXml(reader);
  } else if constexpr (XmlRecord<T>) {
    FieldReader reader{element};
    engine::VisitFields(value, reader);
  } else if constexpr (IsList<T>::value) {
    using Item = typename T::value_type;
    const std::string item = RootName<Item>();
    // Without this, items would be appended to the defaults already in the list.
    value.clear();
    for (pugi::xml_node c = XmlReader::FirstChildElement(element); c; c = XmlReader::NextElement(c)) {
      if (item != c.name()) continue;
      // A fresh item for each element, so a field missing in one entry does not take its value
      // from the entry before.
      Item entry{};
      ReadElement(c, entry);
      value.push_back(std::move(entry));
    }
  } else if constexpr (engine::fieldtraits::is_std_array_v<T>) {
    using Item = typename T::value_type;
    const std::string item = RootName<Item>();
    // Counts filled slots, not children, so elements of another name use up no slot. Extra items
    // are ignored and missing ones leave the tail alone: two items 1 and 2 read into {9, 9, 9, 9}
    // give {1, 2, 9, 9}.
    std::size_t i = 0;
    for (pugi::xml_node c = XmlReader::FirstChildElement(element); c && i < value.size();
         c = XmlReader::NextElement(c)) {
      if (item == c.name()) ReadElement(c, value[i++]);
    }
  } else {
    throw XmlFormatException(std::string("element '") + element.name() + "' has a type with no XML form");
  }
}

template <class T>
void XmlSerializer::Deserialize(pugi::xml_node element, T& value) {
  ReadElement(element, value);
}

}  // namespace ZK::Serialization
