#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace ZK {

// Type discovery over an explicit registry: C++ has no list of the program's
// types, so each library registers the types it wants found (with their
// direct bases and its own name as the module) before anyone asks.
class ReflectionUtilities {
 public:
  struct TypeRecord {
    std::type_index type = typeid(void);
    std::string name;
    std::string module;
    std::vector<std::type_index> directBases;
    // For an instantiation of a class template: the template's name
    // (e.g. "BaseMarmoService"), so that its forms can be asked for as one.
    std::string genericDefinition;
  };

  // Registering a type again replaces its record.
  static void Register(TypeRecord record);
  template <class T, class... DirectBases>
  static void Register(std::string name, std::string module, std::string genericDefinition = {}) {
    Register(TypeRecord{typeid(T),
                        std::move(name),
                        std::move(module),
                        {std::type_index(typeid(DirectBases))...},
                        std::move(genericDefinition)});
  }
  static std::optional<TypeRecord> Find(std::type_index type);
  static void ClearForTests();

  // Every registered type deriving from baseType, directly or not, in
  // registration order; optionally only from the listed modules.
  static std::vector<std::type_index> GetAllSubclasses(std::type_index baseType);
  static std::vector<std::type_index> GetAllSubclasses(std::type_index baseType,
                                                       const std::vector<std::string>& modules);
  template <class T>
  static std::vector<std::type_index> GetAllSubclasses() {
    return GetAllSubclasses(typeid(T));
  }
  // Every registered type whose direct base is a form of the class
  // template registered under that name.
  static std::vector<std::type_index> GetAllSubclassesOfGeneric(std::string_view genericDefinition);
  static std::vector<std::type_index> GetAllSubclassesOfGeneric(std::string_view genericDefinition,
                                                                const std::vector<std::string>& modules);

  // interfaceType itself, then every registered type assignable to it.
  static std::vector<std::type_index> GetTypesWithInterface(std::type_index interfaceType);
  template <class T>
  static std::vector<std::type_index> GetTypesWithInterface() {
    return GetTypesWithInterface(typeid(T));
  }

  // Modules with a registered type whose name contains `name`.
  static std::vector<std::string> GetAssembliesByName(std::string_view name);
};

}  // namespace ZK
