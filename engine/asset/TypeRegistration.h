#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/asset/Asset.h"
#include "engine/asset/FieldCopy.h"
#include "engine/asset/Fields.h"
#include "engine/asset/JsonFieldReader.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/object/Component.h"

// The registration templates of TypeRegistry. Only the Register<Library>Types
// functions (and tests that register their own types) include this: it
// brings the field reader and copier templates that every registered type
// instantiates.

namespace engine {

template <class T, class Base>
struct TypeRegistration {
  static ObjectTypeInfo AssetInfo(std::string name) {
    static_assert(std::is_base_of_v<Asset, T>, "an asset type derives from engine::Asset");
    static_assert(std::is_default_constructible_v<T>, "an asset type needs a default constructor");
    static_assert(HasFields<T>, "an asset type declares Fields()");
    return ObjectInfo(std::move(name), TypeKind::Asset);
  }

  static ObjectTypeInfo ComponentInfo(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "a component type derives from engine::Component");
    static_assert(std::is_default_constructible_v<T>, "a component type needs a default constructor");
    static_assert(HasFields<T>, "a component type declares Fields()");
    return ObjectInfo(std::move(name), TypeKind::Component);
  }

  // Lets Instantiate copy the component through its fields.
  static void AddCloner() { Component::RegisterCloner(typeid(T), &CloneComponent); }

  static ValueTypeInfo ValueInfo(std::string name) {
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
    info.remap = [](void* p, const CloneContext& c) {
      RemapFieldReferences(static_cast<T&>(*static_cast<Base*>(p)), c);
    };
    return info;
  }

 private:
  // What assets and components share: made by default, read, copied and
  // remapped through their declared fields.
  static ObjectTypeInfo ObjectInfo(std::string name, TypeKind kind) {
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

  // Deep copy of the component's fields (and its enabled flag), as
  // Instantiate uses it.
  static std::unique_ptr<Component> CloneComponent(const Component& source) {
    auto copy = std::make_unique<T>();
    copy->SetEnabled(source.enabled());
    CopyFields(static_cast<const T&>(source), *copy);
    return copy;
  }
};

}  // namespace engine
