/*
 * Keeps a working material and sends colour writes to it. Prepare picks that material lazily, from
 * the shared reference or as a private copy, and runs before each access. Property numbers are
 * turned back into names through one table shared by the whole program.
 */
#include "presentation/effects/MaterialColorHelper.h"

#include <map>

namespace flipride {

namespace {

struct PropertyNames {
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> names;
};

PropertyNames& Names() {
  static PropertyNames n;
  return n;
}

}  // namespace

int MaterialPropertyIds::PropertyToID(std::string_view name) {
  PropertyNames& n = Names();
  auto it = n.ids.find(name);
  if (it != n.ids.end()) return it->second;
  // The number is the index the name is about to take, so numbers run 0, 1, 2 and NameOf can index
  // directly; both containers must grow together.
  const int id = static_cast<int>(n.names.size());
  n.names.emplace_back(name);
  n.ids.emplace(std::string(name), id);
  return id;
}

std::string MaterialPropertyIds::NameOf(int id) {
  const PropertyNames& n = Names();
  return id >= 0 && id < static_cast<int>(n.names.size()) ? n.names[static_cast<size_t>(id)] : std::string();
}

MaterialColorHelper& MaterialColorHelper::operator=(const MaterialColorHelper& other) {
  if (this != &other) {
    isShared = other.isShared;
    material = other.material;
    // Forgetting the working material makes the next write prepare from the newly assigned
    // configuration.
    working_ = nullptr;
    workingRef_ = nullptr;
    copy_.reset();
  }
  return *this;
}

void MaterialColorHelper::Prepare() {
  // A working material that went away (an asset unloaded) is prepared anew.
  if (working_ != nullptr && (copy_ || workingRef_)) return;
  working_ = nullptr;
  if (isShared) {
    workingRef_ = material;
    working_ = material.Get();
    return;
  }
  if (!material) return;
  copy_ = material->Copy();
  working_ = copy_.get();
}

engine::Material* MaterialColorHelper::Material() {
  Prepare();
  return working_;
}

void MaterialColorHelper::SetSharedMaterial(engine::Material* instance) {
  Prepare();
  copy_.reset();
  workingRef_ = instance;
  working_ = instance;
  // Should the instance go away later, or be null, Prepare now takes the private-copy branch, so
  // the configured material itself is not written.
  isShared = false;
}

void MaterialColorHelper::SetColor(std::string_view name, engine::Color color) {
  if (engine::Material* m = Material()) m->SetColor(name, color);
}

void MaterialColorHelper::SetColor(const std::vector<std::string>& names, engine::Color color) {
  engine::Material* m = Material();
  if (m == nullptr) return;
  for (const std::string& name : names) m->SetColor(name, color);
}

void MaterialColorHelper::SetColor(int propertyId, engine::Color color) {
  SetColor(MaterialPropertyIds::NameOf(propertyId), color);
}

}  // namespace flipride
