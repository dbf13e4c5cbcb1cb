#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Per-renderer values for shader properties, by property name, that win over
// the material's own without changing the shared material. A renderer keeps
// a copy of the block it is given: change a block, then set it again.
class MaterialPropertyBlock {
 public:
  void SetColor(std::string_view name, Color value);
  void SetFloat(std::string_view name, float value);
  std::optional<Color> TryGetColor(std::string_view name) const;
  std::optional<float> TryGetFloat(std::string_view name) const;
  // Transparent black / 0 when the block has no such value.
  Color GetColor(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasColor(std::string_view name) const;
  bool HasFloat(std::string_view name) const;

  bool isEmpty() const { return colors_.empty() && floats_.empty(); }
  void Clear();

  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
