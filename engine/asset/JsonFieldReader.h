#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/asset/JsonValue.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

// Setting declared fields from JSON. Only what depends on the field's type
// is a template here (containers, owned pointers, references, nested types);
// every scalar and math value, and the reading behind the templates, lives
// in JsonFieldReader.cpp.

namespace engine {

class AnimationCurve;
class Gradient;
class TypeRegistry;
struct Color;
struct Color32;
struct Keyframe;
struct Quaternion;
struct Rect;
struct ValueTypeInfo;
struct Vector2;
struct Vector2Int;
struct Vector3;

// A reference read from a file, set once its target is known: an asset by
// name (after every asset of the load is read) or an object of the same
// scene file by id (after the whole tree is built).
struct PendingRef {
  enum class Kind { Asset, Local };
  Kind kind = Kind::Asset;
  std::string key;   // asset name or local id
  std::string path;  // field path, for messages
  void* ref = nullptr;
  bool (*assign)(void* ref, Object* target) = nullptr;
  std::type_index expected = typeid(Object);
};

// Points a Ref<T> at target, or at the matching part of it (a GameObject's
// component, a component's GameObject). False when the target does not fit.
template <class T>
bool AssignRef(void* ref, Object* target) {
  T* t = nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    if (auto* go = dynamic_cast<GameObject*>(target)) {
      t = go->GetComponent<T>();
    } else {
      t = dynamic_cast<T*>(target);
    }
  } else if constexpr (std::is_same_v<T, GameObject>) {
    if (auto* c = dynamic_cast<Component*>(target)) {
      t = c->gameObject();
    } else {
      t = dynamic_cast<T*>(target);
    }
  } else {
    t = dynamic_cast<T*>(target);
  }
  if (!t) return false;
  *static_cast<Ref<T>*>(ref) = t;
  return true;
}

// State of reading one file: where errors go, references waiting for their
// targets, and the inline assets made on the way.
class JsonReadContext {
 public:
  JsonReadContext(std::string file, const TypeRegistry& registry);

  const std::string& file() const { return file_; }
  const TypeRegistry& registry() const { return *registry_; }

  // Scene files and prefabs allow {"ref": "id"} references into their own
  // object tree; asset files do not.
  bool allowLocalRefs = false;
  // Name given to inline assets: owner name + "/" + field path.
  std::string ownerName;

  // Records "file: path: message". Only the first maxErrors are kept.
  void Error(std::string_view path, std::string_view message);
  bool failed() const { return errorCount_ > 0; }
  int errorCount() const { return errorCount_; }
  const std::vector<std::string>& errors() const { return errors_; }
  int maxErrors = 50;

  // The number rules (FieldFlags Positive, NonNegative, AllowNonFinite) of
  // the field being read: every number read meanwhile is checked against
  // them. A field inside a field keeps the outer rules and adds its own.
  FieldFlags numberRules() const { return numberRules_; }
  class NumberRulesScope {
   public:
    NumberRulesScope(JsonReadContext& ctx, FieldFlags fieldFlags);
    ~NumberRulesScope() { ctx_.numberRules_ = outer_; }
    NumberRulesScope(const NumberRulesScope&) = delete;
    NumberRulesScope& operator=(const NumberRulesScope&) = delete;

   private:
    JsonReadContext& ctx_;
    FieldFlags outer_;
  };

  std::vector<PendingRef> refs;
  std::vector<std::unique_ptr<Asset>> inlineAssets;

  // Helpers behind the reading functions below.
  const ValueTypeInfo* FindValueType(std::type_index base, JsonValue j, const std::string& path);
  bool HasValueTypes(std::type_index base) const;
  void ReadValueFields(const ValueTypeInfo& info, void* value, JsonValue j, const std::string& path);
  Asset* ReadInlineAsset(JsonValue j, const std::string& path);
  std::string TypeNameOf(std::type_index type) const;

 private:
  std::string file_;
  const TypeRegistry* registry_;
  std::vector<std::string> errors_;
  int errorCount_ = 0;
  FieldFlags numberRules_ = FieldFlags::None;
};

// One line for a failure: the first error and the count of the others
// ("file: path: message (and 2 more errors)").
std::string FirstErrorLine(std::string_view first, int others);

namespace jsonread {

std::string_view KindName(JsonValue j);
std::string Child(const std::string& path, std::string_view name);
std::string Index(const std::string& path, size_t index);
void KindError(JsonReadContext& ctx, const std::string& path, std::string_view expected, JsonValue j);

bool ReadSigned(JsonReadContext& ctx, JsonValue j, const std::string& path, std::int64_t min, std::int64_t max,
                std::int64_t& out);
bool ReadUnsigned(JsonReadContext& ctx, JsonValue j, const std::string& path, std::uint64_t max, std::uint64_t& out);
// Numbers, and the texts "Infinity", "-Infinity" and "NaN". A value that is
// not finite is an error unless the field allows it (AllowNonFinite).
bool ReadDouble(JsonReadContext& ctx, JsonValue j, const std::string& path, double& out);
// False, with the error recorded, when a value read for an integer, float or
// double field is outside the range the field declares (Positive,
// NonNegative). Enum values and the readers above are not checked.
bool CheckFieldRange(JsonReadContext& ctx, const std::string& path, double value);

// Values that need no template. The math types may also be written as an
// array of their fields in declaration order ([x, y], [r, g, b, a],
// [time, value, inTangent, outTangent]); a colour also as "#RRGGBB[AA]", a
// quaternion as a z angle in degrees, a curve as its key list.
void Read(JsonReadContext& ctx, JsonValue j, bool& value, const std::string& path);
void Read(JsonReadContext& ctx, JsonValue j, float& value, const std::string& path);
void Read(JsonReadContext& ctx, JsonValue j, double& value, const std::string& path);
void Read(JsonReadContext& ctx, JsonValue j, std::string& value, const std::string& path);
void Read(JsonReadContext& ctx, JsonValue j, Vector2& value, const std::string& path);
void Read(JsonReadContext& ctx, JsonValue j, Vector2Int& value, const std::string& path);
void Read(JsonReadContext& ctx, JsonValue j, Vector3& value, const std::string& path);
void Read(JsonReadContext& ctx, JsonValue j, Quaternion& value, const std::string& path);
void Read(JsonReadContext& ctx, JsonValue j, Rect& value, const std::string& path);
void Read(JsonReadContext& ctx, JsonValue j, Color& value, const std::string& path);
void Read(JsonReadContext& ctx, JsonValue j, Color32& value, const std::string& path);
void Read(JsonReadContext& ctx, JsonValue j, Keyframe& value, const std::string& path);
void Read(JsonReadContext& ctx, JsonValue j, AnimationCurve& value, const std::string& path);
void Read(JsonReadContext& ctx, JsonValue j, Gradient& value, const std::string& path);

template <class T>
void Read(JsonReadContext& ctx, JsonValue j, T& value, const std::string& path);

// Adds the bits of one entry of an enum's name table; false when no entry
// has that name.
using EnumNameFinder = bool (*)(std::string_view name, std::uint64_t& bits);
// An enum written by name: one name, or for bit sets "A | B" or ["A", "B"].
// False, with the error recorded, when it is not.
bool ReadEnumNames(JsonReadContext& ctx, JsonValue j, const std::string& path, std::string_view typeName, bool isFlags,
                   EnumNameFinder find, std::uint64_t& bits);

// What a Ref<T> field needs to know of T.
struct RefTarget {
  void* ref;
  bool (*assign)(void* ref, Object* target);
  std::type_index type;
  bool sceneType;  // a GameObject, a component or any Object: {"ref": "id"} is possible
  bool assetType;  // an asset or any Object: may be written inline
};
// Sets the reference (an inline asset) or records it in ctx.refs.
void ReadRefTo(JsonReadContext& ctx, JsonValue j, const RefTarget& target, const std::string& path);

// How an owned pointer field is written.
struct OwnedForm {
  enum class Kind {
    Null,        // null: no value
    Invalid,     // an error is recorded
    Registered,  // a registered value type, named by "type" or needed by the base
    Plain,       // the pointer's own type, read through its fields
  };
  Kind kind = Kind::Invalid;
  const ValueTypeInfo* info = nullptr;
};
OwnedForm ReadOwnedForm(JsonReadContext& ctx, JsonValue j, const std::string& path, std::type_index base);
void* CreateValue(const ValueTypeInfo& info);

template <class T>
inline constexpr bool kAlwaysFalse = false;

}  // namespace jsonread

// The field visitor that sets a type's declared fields from one JSON object.
// Absent keys leave the field at its default; keys that name no field, and
// values of the wrong kind or out of range (the type's range, or the one the
// field declares), are errors with the field path.
class JsonFieldReader {
 public:
  JsonFieldReader(JsonReadContext& ctx, JsonValue object, std::string path,
                  std::span<const std::string_view> reserved = {});

  template <class T>
  void operator()(std::string_view name, T& value, FieldFlags flags = FieldFlags::None) {
    visited_.push_back(Visited{std::string(name), HasFlag(flags, FieldFlags::NoConfig)});
    if (HasFlag(flags, FieldFlags::NoConfig)) return;
    std::optional<JsonValue> member = object_.Find(name);
    if (!member) {
      if (HasFlag(flags, FieldFlags::Required)) {
        ctx_.Error(jsonread::Child(path_, name), "missing required field");
      }
      return;
    }
    JsonReadContext::NumberRulesScope rules(ctx_, flags);
    jsonread::Read(ctx_, *member, value, jsonread::Child(path_, name));
  }

  // Reports the keys that named no field. Call once, after the walk.
  void Finish();

  JsonReadContext& context() { return ctx_; }
  const std::string& path() const { return path_; }

 private:
  struct Visited {
    std::string name;
    bool noConfig;
  };
  JsonReadContext& ctx_;
  JsonValue object_;
  std::string path_;
  std::span<const std::string_view> reserved_;
  std::vector<Visited> visited_;
};

namespace jsonread {

template <class T>
void ReadStruct(JsonReadContext& ctx, JsonValue j, T& value, const std::string& path,
                std::span<const std::string_view> reserved = {}) {
  if (!j.IsObject()) {
    KindError(ctx, path, "an object", j);
    return;
  }
  JsonFieldReader reader(ctx, j, path, reserved);
  VisitFields(value, reader);
  reader.Finish();
}

// False, with the error recorded, when j is no whole number in T's range.
template <class T>
bool ReadInteger(JsonReadContext& ctx, JsonValue j, T& value, const std::string& path) {
  if constexpr (std::is_signed_v<T>) {
    std::int64_t v = 0;
    if (!ReadSigned(ctx, j, path, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v)) return false;
    value = static_cast<T>(v);
  } else {
    std::uint64_t v = 0;
    if (!ReadUnsigned(ctx, j, path, std::numeric_limits<T>::max(), v)) return false;
    value = static_cast<T>(v);
  }
  return true;
}

template <NamedEnum E>
bool FindEnumName(std::string_view name, std::uint64_t& bits) {
  using U = std::underlying_type_t<E>;
  for (const auto& e : EnumNames<E>().entries) {
    if (e.name == name) {
      bits |= static_cast<std::uint64_t>(static_cast<U>(e.value));
      return true;
    }
  }
  return false;
}

template <class E>
void ReadEnum(JsonReadContext& ctx, JsonValue j, E& value, const std::string& path) {
  using U = std::underlying_type_t<E>;
  if (j.IsNumber()) {
    U raw{};
    if (!ReadInteger(ctx, j, raw, path)) return;
    if constexpr (NamedEnum<E>) {
      if (!EnumNames<E>().isFlags && !IsDefinedEnum(static_cast<E>(raw))) {
        ctx.Error(path, j.Dump() + " is not a value of " + std::string(EnumNames<E>().typeName));
        return;
      }
    }
    value = static_cast<E>(raw);
  } else if constexpr (NamedEnum<E>) {
    const auto& table = EnumNames<E>();
    std::uint64_t bits = 0;
    if (ReadEnumNames(ctx, j, path, table.typeName, table.isFlags, &FindEnumName<E>, bits)) {
      value = static_cast<E>(static_cast<U>(bits));
    }
  } else {
    KindError(ctx, path, "a number", j);
  }
}

template <class T>
void ReadRef(JsonReadContext& ctx, JsonValue j, Ref<T>& ref, const std::string& path) {
  ref = nullptr;
  constexpr bool kSceneType =
      std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject> || std::is_same_v<T, Object>;
  constexpr bool kAssetType = std::is_base_of_v<Asset, T> || std::is_same_v<T, Object>;
  ReadRefTo(ctx, j, RefTarget{&ref, &AssignRef<T>, typeid(T), kSceneType, kAssetType}, path);
}

template <class P>
void ReadOwned(JsonReadContext& ctx, JsonValue j, P& owned, const std::string& path) {
  using U = typename P::element_type;
  const OwnedForm form = ReadOwnedForm(ctx, j, path, typeid(U));
  if (form.kind == OwnedForm::Kind::Null) {
    owned.reset();
  } else if (form.kind == OwnedForm::Kind::Registered) {
    void* raw = CreateValue(*form.info);
    owned = P(static_cast<U*>(raw));
    ctx.ReadValueFields(*form.info, raw, j, path);
  } else if (form.kind == OwnedForm::Kind::Plain) {
    if constexpr (std::is_abstract_v<U> || !std::is_default_constructible_v<U>) {
      ctx.Error(path, "needs \"type\": " + ctx.TypeNameOf(typeid(U)) + " cannot be made itself");
    } else {
      auto made = std::make_unique<U>();
      U* raw = made.get();
      owned = P(made.release());
      Read(ctx, j, *raw, path);
    }
  }
}

template <class T>
void ReadArray(JsonReadContext& ctx, JsonValue j, T& value, const std::string& path) {
  if (!j.IsArray()) {
    KindError(ctx, path, "an array", j);
    return;
  }
  if constexpr (fieldtraits::is_vector_v<T>) {
    value.clear();
    value.resize(j.Size());
    for (size_t i = 0; i < j.Size(); ++i) {
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool b = false;
        Read(ctx, j.At(i), b, Index(path, i));
        value[i] = b;
      } else {
        Read(ctx, j.At(i), value[i], Index(path, i));
      }
    }
  } else {
    if (j.Size() != value.size()) {
      ctx.Error(path, "expected " + std::to_string(value.size()) + " values, got " + std::to_string(j.Size()));
      return;
    }
    for (size_t i = 0; i < value.size(); ++i) Read(ctx, j.At(i), value[i], Index(path, i));
  }
}

template <class T>
void ReadStringMap(JsonReadContext& ctx, JsonValue j, T& value, const std::string& path) {
  if (!j.IsObject()) {
    KindError(ctx, path, "an object", j);
    return;
  }
  value.clear();
  for (const JsonMember& member : j.Members()) {
    Read(ctx, member.value, value[std::string(member.key)], Child(path, member.key));
  }
}

template <class T>
void Read(JsonReadContext& ctx, JsonValue j, T& value, const std::string& path) {
  using namespace fieldtraits;
  if constexpr (is_integer_v<T>) {
    T read{};
    if (ReadInteger(ctx, j, read, path) && CheckFieldRange(ctx, path, static_cast<double>(read))) value = read;
  } else if constexpr (std::is_enum_v<T>) {
    ReadEnum(ctx, j, value, path);
  } else if constexpr (is_optional_v<T>) {
    if (j.IsNull()) {
      value.reset();
    } else {
      Read(ctx, j, value.emplace(), path);
    }
  } else if constexpr (is_unique_ptr_v<T> || is_shared_ptr_v<T>) {
    ReadOwned(ctx, j, value, path);
  } else if constexpr (is_ref_v<T>) {
    ReadRef(ctx, j, value, path);
  } else if constexpr (is_vector_v<T> || is_std_array_v<T>) {
    ReadArray(ctx, j, value, path);
  } else if constexpr (is_string_map_v<T>) {
    ReadStringMap(ctx, j, value, path);
  } else if constexpr (HasFields<T>) {
    ReadStruct(ctx, j, value, path);
  } else {
    static_assert(kAlwaysFalse<T>, "this field type cannot be read from JSON; give it Fields()");
  }
}

}  // namespace jsonread
}  // namespace engine
