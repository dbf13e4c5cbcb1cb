#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

// Key order is kept so that messages follow the file.
using Json = nlohmann::ordered_json;

class TypeRegistry;
struct ValueTypeInfo;
struct ObjectTypeInfo;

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

  std::vector<PendingRef> refs;
  std::vector<std::unique_ptr<Asset>> inlineAssets;

  // Helpers behind the templates below.
  const ValueTypeInfo* FindValueType(std::type_index base, const Json& j, const std::string& path);
  bool HasValueTypes(std::type_index base) const;
  void ReadValueFields(const ValueTypeInfo& info, void* value, const Json& j, const std::string& path);
  Asset* ReadInlineAsset(const Json& j, const std::string& path);
  std::string TypeNameOf(std::type_index type) const;

 private:
  std::string file_;
  const TypeRegistry* registry_;
  std::vector<std::string> errors_;
  int errorCount_ = 0;
};

namespace jsonread {

std::string_view KindName(const Json& j);
std::string Child(const std::string& path, std::string_view name);
std::string Index(const std::string& path, size_t index);
void KindError(JsonReadContext& ctx, const std::string& path, std::string_view expected, const Json& j);

bool ReadSigned(JsonReadContext& ctx, const Json& j, const std::string& path, std::int64_t min, std::int64_t max,
                std::int64_t& out);
bool ReadUnsigned(JsonReadContext& ctx, const Json& j, const std::string& path, std::uint64_t max, std::uint64_t& out);
// Numbers, and the texts "Infinity", "-Infinity" and "NaN".
bool ReadDouble(JsonReadContext& ctx, const Json& j, const std::string& path, double& out);

template <class T>
inline constexpr bool kAlwaysFalse = false;

void* CreateValue(const ValueTypeInfo& info);

// Types that may also be written as an array of their fields in declaration
// order ([x, y], [r, g, b, a], [time, value, inTangent, outTangent]); at
// least `min` values.
template <class T>
struct ArrayForm {
  static constexpr size_t min = 0;
};
template <>
struct ArrayForm<Vector2> {
  static constexpr size_t min = 2;
};
template <>
struct ArrayForm<Vector2Int> {
  static constexpr size_t min = 2;
};
template <>
struct ArrayForm<Vector3> {
  static constexpr size_t min = 2;
};
template <>
struct ArrayForm<Color> {
  static constexpr size_t min = 3;
};
template <>
struct ArrayForm<Color32> {
  static constexpr size_t min = 3;
};
template <>
struct ArrayForm<Keyframe> {
  static constexpr size_t min = 2;
};
template <>
struct ArrayForm<Rect> {
  static constexpr size_t min = 4;
};

template <class T>
void Read(JsonReadContext& ctx, const Json& j, T& value, const std::string& path);

}  // namespace jsonread

// The field visitor that sets a type's declared fields from one JSON object.
// Absent keys leave the field at its default; keys that name no field, and
// values of the wrong kind or out of range, are errors with the field path.
class JsonFieldReader {
 public:
  JsonFieldReader(JsonReadContext& ctx, const Json& object, std::string path,
                  std::span<const std::string_view> reserved = {});

  template <class T>
  void operator()(std::string_view name, T& value, FieldFlags flags = FieldFlags::None) {
    visited_.push_back(Visited{std::string(name), HasFlag(flags, FieldFlags::NoConfig)});
    if (HasFlag(flags, FieldFlags::NoConfig)) return;
    auto it = object_.find(name);
    if (it == object_.end()) {
      if (HasFlag(flags, FieldFlags::Required)) {
        ctx_.Error(jsonread::Child(path_, name), "missing required field");
      }
      return;
    }
    jsonread::Read(ctx_, *it, value, jsonread::Child(path_, name));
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
  const Json& object_;
  std::string path_;
  std::span<const std::string_view> reserved_;
  std::vector<Visited> visited_;
};

// Reads a whole value with Fields from a JSON object (or its array form).
template <class T>
void ReadFromJson(JsonReadContext& ctx, const Json& j, T& value, const std::string& path = {}) {
  jsonread::Read(ctx, j, value, path);
}

namespace jsonread {

template <class T>
void ReadStruct(JsonReadContext& ctx, const Json& j, T& value, const std::string& path,
                std::span<const std::string_view> reserved = {}) {
  if (!j.is_object()) {
    KindError(ctx, path, "an object", j);
    return;
  }
  JsonFieldReader reader(ctx, j, path, reserved);
  VisitFields(value, reader);
  reader.Finish();
}

// Walks the declared fields, taking one array element each.
class PositionalReader {
 public:
  PositionalReader(JsonReadContext& ctx, const Json& array, const std::string& path)
      : ctx_(ctx), array_(array), path_(path) {}
  template <class T>
  void operator()(std::string_view, T& value, FieldFlags = FieldFlags::None) {
    if (index_ < array_.size()) Read(ctx_, array_[index_], value, Index(path_, index_));
    ++index_;
  }
  size_t count() const { return index_; }

 private:
  JsonReadContext& ctx_;
  const Json& array_;
  const std::string& path_;
  size_t index_ = 0;
};

template <class T>
void ReadPositional(JsonReadContext& ctx, const Json& j, T& value, const std::string& path) {
  PositionalReader reader(ctx, j, path);
  VisitFields(value, reader);
  if (j.size() < ArrayForm<T>::min || j.size() > reader.count()) {
    ctx.Error(path, "expected " + std::to_string(ArrayForm<T>::min) + " to " + std::to_string(reader.count()) +
                        " numbers, got " + std::to_string(j.size()));
  }
}

template <class T>
void ReadInteger(JsonReadContext& ctx, const Json& j, T& value, const std::string& path) {
  if constexpr (std::is_signed_v<T>) {
    std::int64_t v = 0;
    if (ReadSigned(ctx, j, path, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v)) {
      value = static_cast<T>(v);
    }
  } else {
    std::uint64_t v = 0;
    if (ReadUnsigned(ctx, j, path, std::numeric_limits<T>::max(), v)) value = static_cast<T>(v);
  }
}

template <class T>
void ReadFloating(JsonReadContext& ctx, const Json& j, T& value, const std::string& path) {
  double d = 0.0;
  if (!ReadDouble(ctx, j, path, d)) return;
  if constexpr (std::is_same_v<T, float>) {
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
      ctx.Error(path, "number " + j.dump() + " is out of range for a float");
      return;
    }
  }
  value = static_cast<T>(d);
}

template <class E>
void ReadEnum(JsonReadContext& ctx, const Json& j, E& value, const std::string& path) {
  using U = std::underlying_type_t<E>;
  if (j.is_number()) {
    U raw{};
    if constexpr (std::is_signed_v<U>) {
      std::int64_t v = 0;
      if (!ReadSigned(ctx, j, path, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), v)) return;
      raw = static_cast<U>(v);
    } else {
      std::uint64_t v = 0;
      if (!ReadUnsigned(ctx, j, path, std::numeric_limits<U>::max(), v)) return;
      raw = static_cast<U>(v);
    }
    if constexpr (NamedEnum<E>) {
      const auto& table = EnumNames<E>();
      if (!table.isFlags && !IsDefinedEnum(static_cast<E>(raw))) {
        ctx.Error(path, j.dump() + " is not a value of " + std::string(table.typeName));
        return;
      }
    }
    value = static_cast<E>(raw);
    return;
  }
  if constexpr (NamedEnum<E>) {
    const auto& table = EnumNames<E>();
    auto lookup = [&](std::string_view name, U& bits) {
      for (const auto& e : table.entries) {
        if (e.name == name) {
          bits = static_cast<U>(bits | static_cast<U>(e.value));
          return true;
        }
      }
      ctx.Error(path, "unknown " + std::string(table.typeName) + " value \"" + std::string(name) + "\"");
      return false;
    };
    if (j.is_string()) {
      const std::string& text = j.get_ref<const std::string&>();
      U bits{};
      if (table.isFlags) {
        // "A | B" names a bit set.
        size_t start = 0;
        while (start <= text.size()) {
          size_t bar = text.find('|', start);
          std::string_view part(text.data() + start, (bar == std::string::npos ? text.size() : bar) - start);
          while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
          while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
          if (!part.empty() && !lookup(part, bits)) return;
          if (bar == std::string::npos) break;
          start = bar + 1;
        }
      } else if (!lookup(text, bits)) {
        return;
      }
      value = static_cast<E>(bits);
      return;
    }
    if (j.is_array() && table.isFlags) {
      U bits{};
      for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_string()) {
          KindError(ctx, Index(path, i), "a name", j[i]);
          return;
        }
        if (!lookup(j[i].template get_ref<const std::string&>(), bits)) return;
      }
      value = static_cast<E>(bits);
      return;
    }
    KindError(ctx, path, "a name or a number", j);
  } else {
    KindError(ctx, path, "a number", j);
  }
}

template <class T>
void ReadRef(JsonReadContext& ctx, const Json& j, Ref<T>& ref, const std::string& path) {
  ref = nullptr;
  constexpr bool kSceneType =
      std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject> || std::is_same_v<T, Object>;
  constexpr bool kAssetType = std::is_base_of_v<Asset, T> || std::is_same_v<T, Object>;
  if (j.is_null()) return;
  if (j.is_string()) {
    // A name: an asset, or a prefab asset for scene object types.
    ctx.refs.push_back(
        PendingRef{PendingRef::Kind::Asset, j.template get<std::string>(), path, &ref, &AssignRef<T>, typeid(T)});
    return;
  }
  if (j.is_object()) {
    auto local = j.find("ref");
    if (local != j.end()) {
      if constexpr (!kSceneType) {
        ctx.Error(path, "an asset is referenced by its name, not by {\"ref\": ...}");
        return;
      } else {
        if (!ctx.allowLocalRefs) {
          ctx.Error(path, "{\"ref\": ...} references are only possible inside scene files and prefabs");
          return;
        }
        if (!local->is_string() || j.size() != 1) {
          ctx.Error(path, "a reference is written {\"ref\": \"id\"}");
          return;
        }
        ctx.refs.push_back(PendingRef{PendingRef::Kind::Local, local->template get<std::string>(), path, &ref,
                                      &AssignRef<T>, typeid(T)});
        return;
      }
    }
    if (j.contains("type")) {
      if constexpr (kAssetType) {
        Asset* inlineAsset = ctx.ReadInlineAsset(j, path);
        if (inlineAsset && !AssignRef<T>(&ref, inlineAsset)) {
          ctx.Error(Child(path, "type"),
                    "a " + ctx.TypeNameOf(typeid(*inlineAsset)) + " is not a " + ctx.TypeNameOf(typeid(T)));
        }
        return;
      } else {
        ctx.Error(path, "only assets can be written inline");
        return;
      }
    }
  }
  KindError(ctx, path, kSceneType ? "a name, null or {\"ref\": \"id\"}" : "an asset name or null", j);
}

template <class P>
void ReadOwned(JsonReadContext& ctx, const Json& j, P& owned, const std::string& path) {
  using U = typename P::element_type;
  if (j.is_null()) {
    owned.reset();
    return;
  }
  if (!j.is_object()) {
    KindError(ctx, path, "an object or null", j);
    return;
  }
  if (j.contains("type") || ctx.HasValueTypes(typeid(U))) {
    const ValueTypeInfo* info = ctx.FindValueType(typeid(U), j, path);
    if (!info) return;
    void* raw = CreateValue(*info);
    owned = P(static_cast<U*>(raw));
    ctx.ReadValueFields(*info, raw, j, path);
    return;
  }
  if constexpr (std::is_abstract_v<U> || !std::is_default_constructible_v<U>) {
    ctx.Error(path, "needs \"type\": " + ctx.TypeNameOf(typeid(U)) + " cannot be made itself");
  } else {
    auto made = std::make_unique<U>();
    U* raw = made.get();
    owned = P(made.release());
    Read(ctx, j, *raw, path);
  }
}

template <class T>
void Read(JsonReadContext& ctx, const Json& j, T& value, const std::string& path) {
  using namespace fieldtraits;
  if constexpr (std::is_same_v<T, bool>) {
    if (j.is_boolean()) {
      value = j.template get<bool>();
    } else {
      KindError(ctx, path, "true or false", j);
    }
  } else if constexpr (is_integer_v<T>) {
    ReadInteger(ctx, j, value, path);
  } else if constexpr (std::is_floating_point_v<T>) {
    ReadFloating(ctx, j, value, path);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_string()) {
      value = j.template get<std::string>();
    } else if (j.is_null()) {
      value.clear();
    } else {
      KindError(ctx, path, "a string", j);
    }
  } else if constexpr (std::is_enum_v<T>) {
    ReadEnum(ctx, j, value, path);
  } else if constexpr (is_optional_v<T>) {
    if (j.is_null()) {
      value.reset();
    } else {
      Read(ctx, j, value.emplace(), path);
    }
  } else if constexpr (is_unique_ptr_v<T> || is_shared_ptr_v<T>) {
    ReadOwned(ctx, j, value, path);
  } else if constexpr (is_ref_v<T>) {
    ReadRef(ctx, j, value, path);
  } else if constexpr (is_vector_v<T>) {
    if (!j.is_array()) {
      KindError(ctx, path, "an array", j);
      return;
    }
    value.clear();
    value.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool b = false;
        Read(ctx, j[i], b, Index(path, i));
        value[i] = b;
      } else {
        Read(ctx, j[i], value[i], Index(path, i));
      }
    }
  } else if constexpr (is_std_array_v<T>) {
    if (!j.is_array()) {
      KindError(ctx, path, "an array", j);
      return;
    }
    if (j.size() != value.size()) {
      ctx.Error(path, "expected " + std::to_string(value.size()) + " values, got " + std::to_string(j.size()));
      return;
    }
    for (size_t i = 0; i < value.size(); ++i) Read(ctx, j[i], value[i], Index(path, i));
  } else if constexpr (is_string_map_v<T>) {
    if (!j.is_object()) {
      KindError(ctx, path, "an object", j);
      return;
    }
    value.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      Read(ctx, it.value(), value[it.key()], Child(path, it.key()));
    }
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    // A z angle in degrees, or {"z": .., "w": ..}.
    if (j.is_number()) {
      double degrees = 0.0;
      if (ReadDouble(ctx, j, path, degrees)) value = Quaternion::EulerZ(static_cast<float>(degrees));
    } else {
      ReadStruct(ctx, j, value, path);
    }
  } else if constexpr (std::is_same_v<T, AnimationCurve>) {
    // Either {"keys": [...]} or the key list itself.
    if (j.is_array()) {
      Read(ctx, j, value.keys, path);
    } else {
      ReadStruct(ctx, j, value, path);
    }
  } else if constexpr (std::is_same_v<T, Color> || std::is_same_v<T, Color32>) {
    if (j.is_string()) {
      Color c;
      if (Color::TryParseHtmlString(j.template get<std::string>(), c)) {
        value = T(c);
      } else {
        ctx.Error(path, "\"" + j.template get<std::string>() + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
      }
    } else if (j.is_array()) {
      ReadPositional(ctx, j, value, path);
    } else {
      ReadStruct(ctx, j, value, path);
    }
  } else if constexpr (HasFields<T>) {
    if constexpr (ArrayForm<T>::min > 0) {
      if (j.is_array()) {
        ReadPositional(ctx, j, value, path);
        return;
      }
    }
    ReadStruct(ctx, j, value, path);
  } else {
    static_assert(kAlwaysFalse<T>, "this field type cannot be read from JSON; give it Fields()");
  }
}

}  // namespace jsonread
}  // namespace engine
