#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/asset/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// A material: named colour and float properties that renderers read by
// property name. `mainColorProperty` names the colour that tints what the
// renderer draws (the road's material names its primary colour, a sprite's
// "_Color"). Shared by every renderer that uses it; per-renderer changes go
// through MaterialPropertyBlock, private changes through a copy.
//
//   { "type": "Material", "mainColorProperty": "_PrimaryColor",
//     "colors": { "_PrimaryColor": { "r": 0.2, "g": 0.6, "b": 1, "a": 1 } },
//     "floats": { "_EmissionAmount": 0.5 } }
class Material : public Asset {
 public:
  static constexpr const char* kDefaultColorProperty = "_Color";

  Material() = default;
  explicit Material(std::string name) : Asset(std::move(name)) {}
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  // The shader the editor chose; kept for reference, not interpreted.
  std::string shader;
  std::string mainColorProperty = kDefaultColorProperty;
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, float, std::less<>> floats;
  // Offsets of textures by property name (scrolling textures).
  std::map<std::string, Vector2, std::less<>> textureOffsets;

  // The main colour (white when the material does not define it).
  Color color() const;
  void SetColor(Color value) { SetColor(mainColorProperty, value); }

  void SetColor(std::string_view name, Color value);
  void SetFloat(std::string_view name, float value);
  std::optional<Color> TryGetColor(std::string_view name) const;
  std::optional<float> TryGetFloat(std::string_view name) const;
  // Transparent black / 0 when the material has no such property.
  Color GetColor(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasProperty(std::string_view name) const;
  // (0, 0) for a texture without an offset.
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);

  // A private copy named "<name> (Instance)", owned by the caller.
  std::unique_ptr<Material> Copy() const;

  template <class V>
  void Fields(V& v) {
    v("shader", shader);
    v("mainColorProperty", mainColorProperty);
    v("colors", colors);
    v("floats", floats);
    v("textureOffsets", textureOffsets);
  }
};

}  // namespace engine
