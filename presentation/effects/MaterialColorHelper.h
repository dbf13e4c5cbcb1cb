#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"

namespace flipride {

// Numbers that stand for material property names, handed out on first use
// (the same name always gets the same number).
struct MaterialPropertyIds {
  static int PropertyToID(std::string_view name);
  // Empty for a number never handed out.
  static std::string NameOf(int id);
};

// Writes colour properties of a material: the configured one itself
// (`isShared`), or a private copy made on the first write (never saved).
// A material instance given by the caller replaces both and makes the helper
// write to it alone.
class MaterialColorHelper {
 public:
  template <class V>
  void Fields(V& v) {
    v("isShared", isShared);
    v("material", material);
  }

  bool isShared = true;
  engine::Ref<engine::Material> material;

  MaterialColorHelper() = default;
  // A copy shares the configuration, not the working material.
  MaterialColorHelper(const MaterialColorHelper& other) : isShared(other.isShared), material(other.material) {}
  MaterialColorHelper& operator=(const MaterialColorHelper& other);

  // The material written (prepared on first use); null without a material.
  engine::Material* Material();
  void SetSharedMaterial(engine::Material* instance);
  void SetColor(std::string_view name, engine::Color color);
  void SetColor(const std::vector<std::string>& names, engine::Color color);
  void SetColor(int propertyId, engine::Color color);

 private:
  void Prepare();

  engine::Material* working_ = nullptr;
  engine::Ref<engine::Material> workingRef_;
  std::shared_ptr<engine::Material> copy_;
};

// Forwards colour settings to its helper (bound to events in scenes).
class SetMaterialColors : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("setColors", setColors);
  }

  MaterialColorHelper setColors;

  void SetColor(std::string_view name, engine::Color color) { setColors.SetColor(name, color); }
  void SetColor(const std::vector<std::string>& names, engine::Color color) { setColors.SetColor(names, color); }
  void SetColor(int propertyId, engine::Color color) { setColors.SetColor(propertyId, color); }
};

}  // namespace flipride
