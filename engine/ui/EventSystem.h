#pragma once

#include <map>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;
class Graphic;
struct Finger;

// The UI's input: every frame it follows the fingers of the touch input
// (the mouse button is a finger too) over the canvases' graphics and sends
// the pointer events to the components that take them:
//   a press: enter (to the object hit and its ancestors), down (to the
//     nearest handler up from what was hit; what takes it, or else the
//     nearest click handler, is the pressed object), and a potential drag;
//   a move: exit and enter as the finger crosses objects; once it has moved
//     `pixelDragThreshold` pixels from where it went down, begin-drag and
//     then drag to the nearest drag handler; a drag taken by another object
//     than the pressed one ends the press (up) and forbids the click;
//   a release: up to the pressed object, a click when the release is over
//     the same click handler and no drag took the press, end-drag, and exit.
// A turn of the mouse wheel (PushScroll) goes, at the next frame, to the
// nearest scroll handler up from what lies under the pointer.
// The first enabled event system is the current one; while none is enabled
// (an input blocker disables it) no UI event is sent. It also answers the
// touch input's question whether a point lies over the UI.
class EventSystem : public UIBehaviour {
 public:
  template <class V>
  void Fields(V& v) {
    v("pixelDragThreshold", pixelDragThreshold, FieldFlags::NonNegative);
    v("dontDestroyOnLoad", dontDestroyOnLoad);
  }

  int pixelDragThreshold = 10;
  // Keeps the event system's object across scene loads.
  bool dontDestroyOnLoad = false;

  static EventSystem* current();
  // The first event system alive, enabled or not (the app's one; what an
  // input blocker switches off and on).
  static EventSystem* main();

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { Process(); }

  struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
  };
  // Graphics under a screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  bool IsPointerOverGameObject(Vector2 screenPoint) const;

  // The pointer that a finger drives, while it is followed.
  const PointerEventData* GetPointer(int fingerId) const;

  // Whether the primary pointer (mouse button or a touch) went down in this
  // frame, whatever it went down on.
  static bool PointerWentDownThisFrame();
  // Queues a wheel turn of `notches` with the pointer at a screen point.
  static void PushScroll(Vector2 screenPosition, Vector2 notches);

  // One frame of pointer handling (what Update runs).
  void Process();

 private:
  void ProcessFinger(const Finger& finger);
  void ProcessScrolls();
  void ProcessPress(PointerEventData& d, const RaycastResult& hit);
  void ProcessRelease(PointerEventData& d, const RaycastResult& hit);
  void ProcessDrag(PointerEventData& d);
  void HandlePointerExitAndEnter(PointerEventData& d, GameObject* newEnter);
  void ClearPointers();

  std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
