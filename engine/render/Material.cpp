/*
 * Looks up and edits a material's colours, floats and texture offsets by property name. The plain
 * getters go through the Try getters and put a default in place of a missing value. Setters
 * overwrite an entry or add it, so a misspelt name makes a new property instead of failing.
 */
#include "engine/render/Material.h"

namespace engine {

Color Material::color() const { return TryGetColor(mainColorProperty).value_or(Color::white()); }

// The lookup takes the string_view as it is; a std::string key is built only when the property is
// new.
void Material::SetColor(std::string_view name, Color value) {
  auto it = colors.find(name);
  if (it != colors.end()) {
    it->second = value;
  } else {
    colors.emplace(std::string(name), value);
  }
}

void Material::SetFloat(std::string_view name, float value) {
  auto it = floats.find(name);
  if (it != floats.end()) {
    it->second = value;
  } else {
    floats.emplace(std::string(name), value);
  }
}

std::optional<Color> Material::TryGetColor(std::string_view name) const {
  auto it = colors.find(name);
  if (it == colors.end()) return std::nullopt;
  return it->second;
}

std::optional<float> Material::TryGetFloat(std::string_view name) const {
  auto it = floats.find(name);
  if (it == floats.end()) return std::nullopt;
  return it->second;
}

Color Material::GetColor(std::string_view name) const { return TryGetColor(name).value_or(Color::clear()); }
float Material::GetFloat(std::string_view name) const { return TryGetFloat(name).value_or(0.0f); }

// Texture offsets do not count here: a name found only among them gives false.
bool Material::HasProperty(std::string_view name) const {
  return colors.find(name) != colors.end() || floats.find(name) != floats.end();
}

std::unique_ptr<Material> Material::Copy() const {
  auto copy = std::make_unique<Material>(*this);
  // Copying a copy adds the suffix again, as in "Road (Instance) (Instance)".
  copy->SetName(name() + " (Instance)");
  return copy;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const auto it = textureOffsets.find(name);
  return it == textureOffsets.end() ? Vector2{0.0f, 0.0f} : it->second;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  auto it = textureOffsets.find(name);
  if (it == textureOffsets.end()) {
    textureOffsets.emplace(std::string(name), offset);
  } else {
    it->second = offset;
  }
}

}  // namespace engine
