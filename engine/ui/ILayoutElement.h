#pragma once

namespace engine {

// What a component tells the layout about the size it wants. -1 means "no
// opinion" (the layout then asks the next element, and uses 0 when none
// has one). Inputs are computed children first, horizontal before vertical.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1.0f; }
  virtual float preferredWidth() const { return -1.0f; }
  virtual float flexibleWidth() const { return -1.0f; }
  virtual float minHeight() const { return -1.0f; }
  virtual float preferredHeight() const { return -1.0f; }
  virtual float flexibleHeight() const { return -1.0f; }
  // Among the elements of one object, those of the highest priority win.
  virtual int layoutPriority() const { return 0; }
};

// What lays rectangles out: its own (a self controller) or its children's (a
// layout group). Set parents first, horizontal before vertical.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController {};

// A controller of its own rectangle.
class ILayoutSelfController : public ILayoutController {};

}  // namespace engine
