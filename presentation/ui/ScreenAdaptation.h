#pragma once

#include "core/values/MinMaxInt.h"
#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class EventSystem;
class Text;
}  // namespace engine

namespace flipride {

// Picks a font size from the screen's size when it starts: where the width
// and the height lie within their ranges, weighted by `useWidth` (1: the
// width alone), interpolated within `fontSizes`.
class ScaleToResolution : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("fontSizes", fontSizes);
    v("screenWidth", screenWidth);
    v("screenHeight", screenHeight);
    v("useWidth", useWidth);
    v("text", text);
  }

  ZK::MinMaxInt fontSizes;
  ZK::MinMaxInt screenWidth;
  ZK::MinMaxInt screenHeight;
  float useWidth = 1.0f;
  engine::Ref<engine::Text> text;
  int inUse = 0;

  void Start() override;
};

// Scales the event system's drag threshold with the pixel density: the base
// threshold at 160 dots per inch, never less than the base.
class DPIDragThreshold : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("eventSystem", eventSystem);
    v("baseDragThreshold", baseDragThreshold, engine::FieldFlags::NonNegative);
  }

  engine::Ref<engine::EventSystem> eventSystem;
  int baseDragThreshold = 5;
  float dpiScalar = 1.0f;

  void Start() override { UpdateNow(); }
  void UpdateNow();
};

}  // namespace flipride
