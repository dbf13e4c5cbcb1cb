/*
 * Works out one size per axis for a rectangle from the layout elements on its object, so that
 * callers need not know which component supplied it. The three queries share Resolve and differ in
 * the value they read; axis 0 is width, any other is height.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The value of the highest-priority elements that have an opinion (>= 0),
// the largest among them; `fallback` when none has one.
template <class Get>
float Resolve(const RectTransform& rect, Get get, float fallback) {
  int priority = std::numeric_limits<int>::min();
  float result = fallback;
  for (Component* c : rect.gameObject()->GetComponents<Component>()) {
    auto* element = dynamic_cast<ILayoutElement*>(c);
    if (element == nullptr || !c->isActiveAndEnabled()) continue;
    // An ignored element gives no sizes either, whatever its priority.
    if (auto* le = dynamic_cast<LayoutElement*>(c); le && le->ignoreLayout) continue;
    const float value = get(*element);
    // Skipped before priorities are compared, so an unset value of high priority does not hide a
    // set one below it.
    if (value < 0.0f) continue;
    // A 50 at priority 1 beats an 80 at priority 0; with 50 and 70 both at priority 1, the result
    // is 70.
    if (element->layoutPriority() > priority) {
      priority = element->layoutPriority();
      result = value;
    } else if (element->layoutPriority() == priority && value > result) {
      result = value;
    }
  }
  return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Resolve(
                         rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                   : Resolve(
                         rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  const float preferred = axis == 0 ? Resolve(
                                          rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                                    : Resolve(
                                          rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
  // Preferred never falls below the minimum: 40 preferred with a minimum of 60 gives 60.
  return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Resolve(
                         rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                   : Resolve(
                         rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
