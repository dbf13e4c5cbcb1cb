/*
 * Holds size wishes that the layout code reads through ILayoutElement, and queues a rebuild when a
 * setter changes one or the component is switched on or off. Negative values mean no opinion,
 * which LayoutUtility skips.
 */
#pragma once

#include "engine/asset/Fields.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sizes set by hand for the layout; -1 leaves a size to the object's other
// elements. With `ignoreLayout` the parent's layout group leaves the object
// alone.
class LayoutElement : public UIBehaviour, public ILayoutElement {
 public:
  template <class V>
  void Fields(V& v) {
    v("ignoreLayout", ignoreLayout);
    v("minWidth", minWidth_);
    v("minHeight", minHeight_);
    v("preferredWidth", preferredWidth_);
    v("preferredHeight", preferredHeight_);
    v("flexibleWidth", flexibleWidth_);
    v("flexibleHeight", flexibleHeight_);
    v("layoutPriority", layoutPriority_);
  }

  // A plain field, so writing it queues nothing by itself; an enabled parent group notices the
  // change in its next CheckChildren, as the child enters or leaves its signature.
  bool ignoreLayout = false;

  float minWidth() const override { return minWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredWidth() const override { return preferredWidth_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return layoutPriority_; }

  void SetMinWidth(float v) { Set(minWidth_, v); }
  void SetMinHeight(float v) { Set(minHeight_, v); }
  void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
  void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
  void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
  void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
  void SetLayoutPriority(int v);

  // LayoutUtility reads enabled elements only, so switching this one on or off can change the
  // resulting sizes.
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  void Set(float& field, float value);
  void SetDirty();

  float minWidth_ = -1.0f, minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f, preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f, flexibleHeight_ = -1.0f;
  // LayoutUtility takes the highest priority that has an opinion, so raising this lets these sizes
  // win over other elements on the object.
  int layoutPriority_ = 1;
};

}  // namespace engine
