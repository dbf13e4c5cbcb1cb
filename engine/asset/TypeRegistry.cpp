/*
 * Keeps the tables that turn a type name from an asset file, or a C++ type met at run time, into
 * the functions that create, read, copy and remap such objects. The registration templates fill an
 * info record, and AddObject or AddValue stores it in a main map plus an index by C++ type, which
 * must stay in step. Lookups return pointers into the main maps, null when nothing matches.
 * Cloning and remapping find the record by the object's dynamic type and call its stored
 * functions.
 */
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/asset/Prefab.h"
#include "engine/asset/TypeRegistration.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::string ShortCppName(std::type_index type) {
  int status = 0;
  // The demangler returns a malloc'ed buffer, so it is copied into a string and released with
  // free. On failure the raw type name is used.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Namespaces go, template arguments stay: "a::Foo<a::Bar>" -> "Foo<a::Bar>".
  const size_t angle = full.find('<');
  // Only the part before the first '<' is searched, so a "::" inside template arguments cannot be
  // taken for the end of the namespaces.
  const std::string head = full.substr(0, angle);
  const size_t colons = head.rfind("::");
  if (colons == std::string::npos) return full;
  return full.substr(colons + 2);
}

}  // namespace

TypeRegistry::TypeRegistry() { RegisterAsset<Prefab>("Prefab"); }

// Built on first use, so registration code can run at any point of start-up and still find a
// constructed registry.
TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

// Keeps names and types one to one. The result is true only for a new entry, and RegisterComponent
// adds the cloner only then. Repeating the same name and type returns false without an error.
bool TypeRegistry::AddObject(ObjectTypeInfo info) {
  auto existing = objects_.find(info.name);
  if (existing != objects_.end()) {
    if (existing->second.type != info.type) {
      Debug::LogError("Type name \"" + info.name + "\" is already registered for " +
                      ShortCppName(existing->second.type) + "; " + ShortCppName(info.type) + " is not registered");
    }
    return false;
  }
  // A second name for a known type is refused because objectNames_ holds a single name per type,
  // which FindByType and NameOf depend on.
  auto named = objectNames_.find(info.type);
  if (named != objectNames_.end()) {
    Debug::LogError(ShortCppName(info.type) + " is already registered as \"" + named->second + "\"; the name \"" +
                    info.name + "\" is not added");
    return false;
  }
  // The index and the key take copies of the name before info is moved from below.
  objectNames_.emplace(info.type, info.name);
  std::string key = info.name;
  objects_.emplace(std::move(key), std::move(info));
  return true;
}

// Uniqueness holds per base: the same name or the same type may appear again under another base.
bool TypeRegistry::AddValue(ValueTypeInfo info) {
  auto key = std::make_pair(info.base, info.name);
  auto existing = values_.find(key);
  if (existing != values_.end()) {
    if (existing->second.type != info.type) {
      Debug::LogError("Value type name \"" + info.name + "\" is already registered for " +
                      ShortCppName(existing->second.type) + " under " + ShortCppName(info.base));
    }
    return false;
  }
  auto typeKey = std::make_pair(info.base, info.type);
  if (valuesByType_.count(typeKey)) {
    Debug::LogError(ShortCppName(info.type) + " is already registered under " + ShortCppName(info.base) +
                    "; the name \"" + info.name + "\" is not added");
    return false;
  }
  auto inserted = values_.emplace(std::move(key), std::move(info));
  // The index points into values_. Map nodes stay where they are when others are inserted, so the
  // pointer remains good as registration goes on.
  valuesByType_.emplace(typeKey, &inserted.first->second);
  return true;
}

const ObjectTypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = objects_.find(std::string(name));
  return it == objects_.end() ? nullptr : &it->second;
}

// Matches the exact type only: an unregistered class derived from a registered one is not found.
const ObjectTypeInfo* TypeRegistry::FindByType(std::type_index type) const {
  auto it = objectNames_.find(type);
  return it == objectNames_.end() ? nullptr : Find(it->second);
}

const ValueTypeInfo* TypeRegistry::FindValue(std::type_index base, std::string_view name) const {
  auto it = values_.find(std::make_pair(base, std::string(name)));
  return it == values_.end() ? nullptr : &it->second;
}

const ValueTypeInfo* TypeRegistry::FindValueByType(std::type_index base, std::type_index type) const {
  auto it = valuesByType_.find(std::make_pair(base, type));
  return it == valuesByType_.end() ? nullptr : it->second;
}

bool TypeRegistry::HasValueTypes(std::type_index base) const {
  // An empty name sorts before all others, so this lands on the first entry of the base if it has
  // one. Otherwise it lands on a later base or the end, hence the check below.
  auto it = values_.lower_bound(std::make_pair(base, std::string()));
  return it != values_.end() && it->first.first == base;
}

bool TypeRegistry::Knows(std::string_view name) const {
  if (Find(name)) return true;
  // The map is ordered by base first, so looking for a name alone means a full scan.
  for (const auto& [key, info] : values_) {
    if (info.name == name) return true;
  }
  return false;
}

std::string TypeRegistry::NameOf(std::type_index type) const {
  auto it = objectNames_.find(type);
  if (it != objectNames_.end()) return it->second;
  for (const auto& [key, info] : values_) {
    if (info.type == type) return info.name;
  }
  return ShortCppName(type);
}

std::vector<std::string> TypeRegistry::Names(TypeKind kind) const {
  std::vector<std::string> names;
  if (kind == TypeKind::Value) {
    for (const auto& [key, info] : values_) names.push_back(info.name);
  } else {
    for (const auto& [name, info] : objects_) {
      if (info.kind == kind) names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  // One value name can occur under several bases. unique drops only neighbouring duplicates, so
  // the sort has to come first.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::unique_ptr<Asset> TypeRegistry::CloneAsset(const Asset& source) const {
  const ObjectTypeInfo* info = FindByType(typeid(source));
  if (!info || info->kind != TypeKind::Asset) {
    Debug::LogError("Cannot copy asset '" + source.name() + "': its type " + ShortCppName(typeid(source)) +
                    " is not registered");
    return nullptr;
  }
  std::unique_ptr<Object> made = info->create();
  // The kind check above makes this downcast valid; ownership passes straight on to the Asset
  // pointer.
  auto* copy = static_cast<Asset*>(made.release());
  std::unique_ptr<Asset> result(copy);
  result->SetName(source.name());
  // The name, type name and source path are carried over by hand, since info->copy handles only
  // what T declares in Fields().
  result->typeName_ = source.typeName_;
  result->sourcePath_ = source.sourcePath_;
  info->copy(source, *result);
  return result;
}

void TypeRegistry::Remap(Component& component, const CloneContext& context) {
  const ObjectTypeInfo* info = Global().FindByType(typeid(component));
  if (info && info->remap) info->remap(component, context);
}

namespace detail {

// The source must be a Base* passed as void*, because the stored function casts it back to exactly
// that. The caller owns the result, also a Base*; null means the type is not registered under this
// base.
void* CloneRegisteredValue(std::type_index base, std::type_index dynamicType, const void* source) {
  const ValueTypeInfo* info = TypeRegistry::Global().FindValueByType(base, dynamicType);
  return info ? info->clone(source) : nullptr;
}

bool RemapRegisteredValue(std::type_index base, std::type_index dynamicType, void* value, const CloneContext& context) {
  const ValueTypeInfo* info = TypeRegistry::Global().FindValueByType(base, dynamicType);
  if (!info) return false;
  info->remap(value, context);
  return true;
}

void LogUncopyable(std::type_index type) {
  Debug::LogError("Cannot copy a value of type " + ShortCppName(type) +
                  ": it is not registered as a value type; the copy holds none");
}

}  // namespace detail

}  // namespace engine
