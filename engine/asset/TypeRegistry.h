#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/asset/FieldCopy.h"
#include "engine/asset/Fields.h"
#include "engine/asset/JsonFieldReader.h"
#include "engine/object/Component.h"

// The types that asset and scene files may name with "type".
//
// Registration is explicit: each library has one function that registers its
// types (e.g. `void RegisterCoreTypes(engine::TypeRegistry&)`), and the
// program (and each test that reads files) calls those functions at start.
// Self-registering static objects would be dropped by the linker from our
// static libraries whenever nothing else in their file is referenced.
//
//   void RegisterGameplayTypes(engine::TypeRegistry& types) {
//     types.RegisterAsset<EndlessModeSettings>("EndlessModeSettings");
//     types.RegisterComponent<GameManager>("GameManager");
//     types.RegisterValue<DistanceProcess, BaseChunkProcess>("DistanceProcess");
//   }
//
// Registering the same type under the same name again does nothing, so the
// functions may run more than once.

namespace engine {

enum class TypeKind { Asset, Component, Value };

// An Asset or Component type.
struct ObjectTypeInfo {
  std::string name;
  TypeKind kind = TypeKind::Asset;
  std::type_index type = typeid(void);
  std::unique_ptr<Object> (*create)() = nullptr;
  void (*read)(JsonFieldReader& reader, Object& object) = nullptr;
  void (*copy)(const Object& from, Object& to) = nullptr;
  void (*remap)(Object& object, const CloneContext& context) = nullptr;
};

// A plain value type, made for an owned pointer field (unique_ptr/shared_ptr)
// of type `base`. Pointers are Base* passed as void*.
struct ValueTypeInfo {
  std::string name;
  std::type_index base = typeid(void);
  std::type_index type = typeid(void);
  void* (*create)() = nullptr;
  void (*read)(JsonFieldReader& reader, void* value) = nullptr;
  void* (*clone)(const void* value) = nullptr;
  void (*remap)(void* value, const CloneContext& context) = nullptr;
};

class TypeRegistry {
 public:
  // Starts with the engine's own asset types ("Prefab").
  TypeRegistry();
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  // The registry that the program's databases and scene files use.
  static TypeRegistry& Global();

  template <class T>
  void RegisterAsset(std::string name);
  // Also makes T copyable by Instantiate through its fields.
  template <class T>
  void RegisterComponent(std::string name);
  template <class T, class Base = T>
  void RegisterValue(std::string name);

  const ObjectTypeInfo* Find(std::string_view name) const;
  const ObjectTypeInfo* FindByType(std::type_index type) const;
  const ValueTypeInfo* FindValue(std::type_index base, std::string_view name) const;
  const ValueTypeInfo* FindValueByType(std::type_index base, std::type_index type) const;
  bool HasValueTypes(std::type_index base) const;
  // True when any type of any kind has this name.
  bool Knows(std::string_view name) const;

  // The registered name of the type, else its C++ name without namespaces.
  std::string NameOf(std::type_index type) const;
  // Registered names of one kind, sorted.
  std::vector<std::string> Names(TypeKind kind) const;

  // A copy of an asset through its fields (a run-time copy that no database
  // owns); null when its type is not registered.
  std::unique_ptr<Asset> CloneAsset(const Asset& source) const;

  // Deep copy of a registered component's fields (and its enabled flag), as
  // Instantiate uses it.
  template <class T>
  static std::unique_ptr<Component> CloneComponent(const Component& source);

  // Points the Refs of a registered component's fields into a copied tree.
  // Components registered here get this from Instantiate through
  // RemapReferences() only when they forward to it:
  //   void RemapReferences(const CloneContext& c) override { TypeRegistry::Remap(*this, c); }
  static void Remap(Component& component, const CloneContext& context);

 private:
  // What assets and components share: made by default, read, copied and
  // remapped through their declared fields.
  template <class T>
  static ObjectTypeInfo MakeObjectInfo(std::string name, TypeKind kind);
  bool AddObject(ObjectTypeInfo info);
  bool AddValue(ValueTypeInfo info);

  std::unordered_map<std::string, ObjectTypeInfo> objects_;
  std::unordered_map<std::type_index, std::string> objectNames_;
  std::map<std::pair<std::type_index, std::string>, ValueTypeInfo, std::less<>> values_;
  std::map<std::pair<std::type_index, std::type_index>, const ValueTypeInfo*> valuesByType_;
};

template <class T>
ObjectTypeInfo TypeRegistry::MakeObjectInfo(std::string name, TypeKind kind) {
  ObjectTypeInfo info;
  info.name = std::move(name);
  info.kind = kind;
  info.type = typeid(T);
  info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
  info.read = [](JsonFieldReader& r, Object& o) { VisitFields(static_cast<T&>(o), r); };
  info.copy = [](const Object& from, Object& to) { CopyFields(static_cast<const T&>(from), static_cast<T&>(to)); };
  info.remap = [](Object& o, const CloneContext& c) { RemapFieldReferences(static_cast<T&>(o), c); };
  return info;
}

template <class T>
void TypeRegistry::RegisterAsset(std::string name) {
  static_assert(std::is_base_of_v<Asset, T>, "an asset type derives from engine::Asset");
  static_assert(std::is_default_constructible_v<T>, "an asset type needs a default constructor");
  static_assert(HasFields<T>, "an asset type declares Fields()");
  AddObject(MakeObjectInfo<T>(std::move(name), TypeKind::Asset));
}

template <class T>
void TypeRegistry::RegisterComponent(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "a component type derives from engine::Component");
  static_assert(std::is_default_constructible_v<T>, "a component type needs a default constructor");
  static_assert(HasFields<T>, "a component type declares Fields()");
  if (AddObject(MakeObjectInfo<T>(std::move(name), TypeKind::Component))) {
    Component::RegisterCloner(typeid(T), &CloneComponent<T>);
  }
}

template <class T, class Base>
void TypeRegistry::RegisterValue(std::string name) {
  static_assert(std::is_base_of_v<Base, T>, "a value type derives from the base it is registered under");
  static_assert(std::is_default_constructible_v<T>, "a value type needs a default constructor");
  static_assert(HasFields<T>, "a value type declares Fields()");
  static_assert(std::is_same_v<T, Base> || std::has_virtual_destructor_v<Base>,
                "values owned through a base pointer need a virtual destructor in the base");
  ValueTypeInfo info;
  info.name = std::move(name);
  info.base = typeid(Base);
  info.type = typeid(T);
  info.create = []() -> void* { return static_cast<Base*>(new T()); };
  info.read = [](JsonFieldReader& r, void* p) { VisitFields(static_cast<T&>(*static_cast<Base*>(p)), r); };
  info.clone = [](const void* p) -> void* {
    const T& source = static_cast<const T&>(*static_cast<const Base*>(p));
    T* copy = new T();
    CopyFields(source, *copy);
    return static_cast<Base*>(copy);
  };
  info.remap = [](void* p, const CloneContext& c) { RemapFieldReferences(static_cast<T&>(*static_cast<Base*>(p)), c); };
  AddValue(std::move(info));
}

template <class T>
std::unique_ptr<Component> TypeRegistry::CloneComponent(const Component& source) {
  auto copy = std::make_unique<T>();
  copy->SetEnabled(source.enabled());
  CopyFields(static_cast<const T&>(source), *copy);
  return copy;
}

}  // namespace engine
