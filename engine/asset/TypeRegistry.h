#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

// The types that asset and scene files may name with "type".
//
// Registration is explicit: each library has one function that registers its
// types (`void Register<Library>Types(engine::TypeRegistry&)`, e.g.
// RegisterCoreTypes), and the program (and each test that reads files) calls
// those functions at start. The registration templates are defined in
// engine/asset/TypeRegistration.h, which only those functions include: the
// lookups here need neither the JSON reader nor the field copier.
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

class Asset;
class CloneContext;
class Component;
class JsonFieldReader;
class Object;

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

// What registration stores for T, made through T's declared fields. Defined
// in engine/asset/TypeRegistration.h: a file that registers types includes
// it, and without it registering is a compile error (an incomplete type).
template <class T, class Base = T>
struct TypeRegistration;

class TypeRegistry {
 public:
  // Starts with the engine's own asset types ("Prefab").
  TypeRegistry();
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  // The registry that the program's databases and scene files use.
  static TypeRegistry& Global();

  // Each needs engine/asset/TypeRegistration.h.
  template <class T>
  void RegisterAsset(std::string name) {
    AddObject(TypeRegistration<T>::AssetInfo(std::move(name)));
  }
  // Also makes T copyable by Instantiate through its fields.
  template <class T>
  void RegisterComponent(std::string name) {
    if (AddObject(TypeRegistration<T>::ComponentInfo(std::move(name)))) TypeRegistration<T>::AddCloner();
  }
  template <class T, class Base = T>
  void RegisterValue(std::string name) {
    AddValue(TypeRegistration<T, Base>::ValueInfo(std::move(name)));
  }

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

  // Points the Refs of a registered component's fields into a copied tree.
  // Components registered here get this from Instantiate through
  // RemapReferences() only when they forward to it:
  //   void RemapReferences(const CloneContext& c) override { TypeRegistry::Remap(*this, c); }
  static void Remap(Component& component, const CloneContext& context);

 private:
  bool AddObject(ObjectTypeInfo info);
  bool AddValue(ValueTypeInfo info);

  std::unordered_map<std::string, ObjectTypeInfo> objects_;
  std::unordered_map<std::type_index, std::string> objectNames_;
  std::map<std::pair<std::type_index, std::string>, ValueTypeInfo, std::less<>> values_;
  std::map<std::pair<std::type_index, std::type_index>, const ValueTypeInfo*> valuesByType_;
};

}  // namespace engine
