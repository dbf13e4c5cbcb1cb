/*
 * Keeps a process-wide list of type records, filled by Register, and answers questions about
 * subclasses, generic bases and modules from it. Each query holds the registry's mutex for its
 * whole walk, and the helpers that take a Registry expect it to be held already. Results are
 * copies, and types come back in the order of their first registration. Only registered types are
 * known, so an unregistered base ends the walk through it.
 */
#include "core/util/ReflectionUtilities.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace ZK {

namespace {

struct Registry {
  std::mutex mutex;
  std::vector<ReflectionUtilities::TypeRecord> records;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The pointer is good only while the caller holds the mutex, because a later Register may
// overwrite the record or move the whole vector.
const ReflectionUtilities::TypeRecord* FindLocked(const Registry& r, std::type_index type) {
  for (const auto& record : r.records)
    if (record.type == type) return &record;
  return nullptr;
}

// Climbs the direct bases depth first. With C from B and B from A, asking whether C derives from A
// passes through B's record; `base` itself needs no record, as it is compared before any lookup.
bool DerivesFrom(const Registry& r, std::type_index type, std::type_index base,
                 std::unordered_set<std::type_index>& seen) {
  if (!seen.insert(type).second) return false;  // a cycle in bad registrations
  const auto* record = FindLocked(r, type);
  if (!record) return false;
  for (const auto& direct : record->directBases)
    if (direct == base || DerivesFrom(r, direct, base, seen)) return true;
  return false;
}

bool InModules(const ReflectionUtilities::TypeRecord& record, const std::vector<std::string>* modules) {
  return !modules || std::find(modules->begin(), modules->end(), record.module) != modules->end();
}

std::vector<std::type_index> Subclasses(std::type_index baseType, const std::vector<std::string>* modules) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::vector<std::type_index> out;
  for (const auto& record : r.records) {
    // Each record needs a fresh set. A shared one would stop later walks at bases already visited
    // and miss their subclasses.
    std::unordered_set<std::type_index> seen;
    if (InModules(record, modules) && DerivesFrom(r, record.type, baseType, seen)) out.push_back(record.type);
  }
  return out;
}

// Looks at direct bases only, so a class two levels below the generic is not listed. The base must
// be registered too, since its record holds the generic's name.
std::vector<std::type_index> GenericSubclasses(std::string_view generic, const std::vector<std::string>* modules) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::vector<std::type_index> out;
  for (const auto& record : r.records) {
    if (!InModules(record, modules)) continue;
    for (const auto& direct : record.directBases) {
      const auto* base = FindLocked(r, direct);
      if (base && !base->genericDefinition.empty() && base->genericDefinition == generic) {
        out.push_back(record.type);
        // One matching base is enough; going on could list the type twice.
        break;
      }
    }
  }
  return out;
}

}  // namespace

void ReflectionUtilities::Register(TypeRecord record) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  for (auto& existing : r.records) {
    if (existing.type == record.type) {
      // Replacing in place keeps one record per type, at its first position.
      existing = std::move(record);
      return;
    }
  }
  r.records.push_back(std::move(record));
}

std::optional<ReflectionUtilities::TypeRecord> ReflectionUtilities::Find(std::type_index type) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  const TypeRecord* record = FindLocked(r, type);
  if (!record) return std::nullopt;
  // Copied while the lock is held, so the caller's record is unaffected by later registrations.
  return *record;
}

void ReflectionUtilities::ClearForTests() {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.records.clear();
}

std::vector<std::type_index> ReflectionUtilities::GetAllSubclasses(std::type_index baseType) {
  return Subclasses(baseType, nullptr);
}

std::vector<std::type_index> ReflectionUtilities::GetAllSubclasses(std::type_index baseType,
                                                                   const std::vector<std::string>& modules) {
  return Subclasses(baseType, &modules);
}

std::vector<std::type_index> ReflectionUtilities::GetAllSubclassesOfGeneric(std::string_view genericDefinition) {
  return GenericSubclasses(genericDefinition, nullptr);
}

std::vector<std::type_index> ReflectionUtilities::GetAllSubclassesOfGeneric(std::string_view genericDefinition,
                                                                            const std::vector<std::string>& modules) {
  return GenericSubclasses(genericDefinition, &modules);
}

std::vector<std::type_index> ReflectionUtilities::GetTypesWithInterface(std::type_index interfaceType) {
  // The interface comes first even when it was never registered.
  std::vector<std::type_index> out{interfaceType};
  // No lock is taken here, because GetAllSubclasses takes it and std::mutex can't be locked twice
  // by one thread. The check below matters when a cycle makes the interface its own subclass.
  for (auto t : GetAllSubclasses(interfaceType))
    if (t != interfaceType) out.push_back(t);
  return out;
}

std::vector<std::string> ReflectionUtilities::GetAssembliesByName(std::string_view name) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::vector<std::string> out;
  // Matches any part of the module name, case included, and lists each module once; an empty name
  // matches them all.
  for (const auto& record : r.records)
    if (record.module.find(name) != std::string::npos && std::find(out.begin(), out.end(), record.module) == out.end())
      out.push_back(record.module);
  return out;
}

}  // namespace ZK
