#pragma once

#include "engine/asset/Fields.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
ENGINE_ENUM_NAMES(FitMode, Unconstrained, MinSize, PreferredSize)

// Sizes its own rectangle, along each axis that is not Unconstrained, to
// the minimum or preferred size its layout elements ask for (a layout
// group's: what its children need), keeping its anchors. The content of a
// scroll view grows with its rows this way.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  template <class V>
  void Fields(V& v) {
    v("horizontalFit", horizontalFit);
    v("verticalFit", verticalFit);
  }

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void OnEnable() override;
  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 private:
  void Fit(int axis);
};

}  // namespace engine
