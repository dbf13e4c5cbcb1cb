#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/events/ValueEvents.h"
#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class RectTransform;
}

namespace flipride {

enum class AspectRatioType : std::int32_t {
  None = 0,
  Port_2x3 = 1,
  Port_3x4 = 3,
  Port_4x5 = 5,
  Port_9x16 = 7,
  Port_9x19 = 8,
  Port_9x19_5 = 9,
  Port_9x18_5 = 11,
};
ENGINE_ENUM_NAMES(AspectRatioType, None, Port_2x3, Port_3x4, Port_4x5, Port_9x16, Port_9x19, Port_9x19_5, Port_9x18_5)

struct AspectRatioDefinition {
  float AR = 0.0f;  // width / height
  AspectRatioType type = AspectRatioType::None;
};

// The screen's portrait shape class: the entry of `allAR` nearest to width /
// height (a later entry wins a tie, so a landscape screen is Port_4x5).
struct ScreenInfo {
  static const std::array<AspectRatioDefinition, 7>& allAR();
  static AspectRatioType AspectRatio();
  static AspectRatioType AspectRatioFor(int width, int height);
  static constexpr bool HasNotch = false;
  static void CheckForEditorNotch() {}
  static float Offset(float a, float b);
};

enum class AspectRatioFixType : std::int32_t {
  Width = 0,
  Height = 1,
  SizeDelta = 2,
  PositionAbsolute = 3,
  Scale = 4,
  Event = 5
};
ENGINE_ENUM_NAMES(AspectRatioFixType, Width, Height, SizeDelta, PositionAbsolute, Scale, Event)

// One change to a rectangle for a screen shape.
struct Tweak {
  AspectRatioFixType type = AspectRatioFixType::Width;
  float height = 0.0f;
  float width = 0.0f;
  engine::Vector2 deltaSize{0.0f, 0.0f};
  engine::Vector3 position{0.0f, 0.0f, 0.0f};
  engine::Vector3 scale{1.0f, 1.0f, 1.0f};
  ZK::VoidEvent tweakEvent;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("height", height);
    v("width", width);
    v("deltaSize", deltaSize);
    v("position", position);
    v("scale", scale);
  }

  // Reads the size, the anchored position and the scale, changes the one the
  // type names (or raises the event), and writes all three back.
  void Apply(engine::RectTransform& target);
};

struct Adjustment {
  AspectRatioType aspectRatio = AspectRatioType::None;
  std::vector<Tweak> tweaks;

  template <class V>
  void Fields(V& v) {
    v("aspectRatio", aspectRatio);
    v("tweaks", tweaks);
  }

  void Apply(engine::RectTransform& target);
};

// Applies, when created, the adjustments for the screen's shape class to
// `target`.
class AspectRatioTrigger : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("target", target);
    v("adjustments", adjustments);
  }

  AspectRatioType aspectRatio = AspectRatioType::None;
  engine::Ref<engine::RectTransform> target;
  std::vector<Adjustment> adjustments;

  void Awake() override { Apply(); }
  void Apply();
};

}  // namespace flipride
