/*
 * Stores one renderer's overriding colours and floats in two maps keyed by property name. Has and
 * Try queries tell an absent override from one set to the default value, which GetColor and
 * GetFloat cannot. Setting a name again replaces its value.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
  auto it = colors_.find(name);
  if (it != colors_.end()) {
    it->second = value;
  } else {
    colors_.emplace(std::string(name), value);
  }
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
  auto it = floats_.find(name);
  if (it != floats_.end()) {
    it->second = value;
  } else {
    floats_.emplace(std::string(name), value);
  }
}

std::optional<Color> MaterialPropertyBlock::TryGetColor(std::string_view name) const {
  auto it = colors_.find(name);
  if (it == colors_.end()) return std::nullopt;
  return it->second;
}

std::optional<float> MaterialPropertyBlock::TryGetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  if (it == floats_.end()) return std::nullopt;
  return it->second;
}

// An override of transparent black looks the same as none here; ask HasColor or TryGetColor when
// that matters.
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
  return TryGetColor(name).value_or(Color::clear());
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const { return TryGetFloat(name).value_or(0.0f); }

bool MaterialPropertyBlock::HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }
bool MaterialPropertyBlock::HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

// Empties both maps, after which isEmpty is true.
void MaterialPropertyBlock::Clear() {
  colors_.clear();
  floats_.clear();
}

}  // namespace engine
