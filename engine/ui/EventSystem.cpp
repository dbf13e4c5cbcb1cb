/*
 * Turns fingers and queued wheel turns into pointer events on UI objects. Process, which acts only
 * on the current system, delivers the scrolls, then takes each finger through hit testing and on
 * to press, hover and drag, or release. A finger's record in pointers_ lives from press to release
 * and carries what is pressed, dragged and hovered between frames. The lists of systems are shared
 * by all instances and emptied on an engine Reset.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/input/TouchInput.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

constexpr float kDoubleClickSeconds = 0.3f;

// A system is in `alive` from Awake to OnDestroy and in `systems` from OnEnable to OnDisable, so
// main() may return a disabled one while current() does not.
struct EventState {
  std::vector<EventSystem*> systems;  // enabled
  std::vector<EventSystem*> alive;
  bool resetConnected = false;
};

EventState& S() {
  static EventState s;
  if (!s.resetConnected) {
    s.resetConnected = true;
    Engine::onReset().Connect([] {
      s.systems.clear();
      s.alive.clear();
    });
  }
  return s;
}

// The graphics of one canvas that a point can hit, in drawing order.
class HitCollector {
 public:
  HitCollector(const Canvas& canvas, Vector2 point, std::vector<EventSystem::RaycastResult>& out)
      : canvas_(canvas), point_(point), out_(out), camera_(canvas.eventCamera()) {}

  // A nested layer starts with the groups and masks above it, up to its
  // root canvas.
  void WalkLayer() {
    bool blocked = false;
    if (!canvas_.isRootCanvas()) {
      std::vector<const Transform*> above;
      const Transform* top = canvas_.rootCanvas()->transform();
      for (const Transform* t = canvas_.transform()->parent(); t; t = t->parent()) {
        above.push_back(t);
        if (t == top) break;
      }
      // Collected from the nearest parent up but applied from the root down, because a group that
      // ignores its parents must come after them to undo their effect.
      for (auto it = above.rbegin(); it != above.rend(); ++it) {
        if (!Apply(**it, blocked)) return;
      }
    }
    Walk(*canvas_.transform(), blocked);
  }

 private:
  // False when a mask there keeps the point out.
  bool Apply(const Transform& node, bool& blocked) const {
    const GameObject* go = node.gameObject();
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // Here `blocked` means that graphics cannot be hit. It is cleared before the group's own
      // setting counts: under a group with blocksRaycasts off, one that ignores its parents can be
      // hit again if its own blocksRaycasts is on, and stays unhittable if it is off.
      if (g->ignoreParentGroups) blocked = false;
      if (!g->blocksRaycasts) blocked = true;
    }
    for (RectMask2D* m : go->GetComponents<RectMask2D>()) {
      const RectTransform* rect = m->rectTransform();
      if (m->enabled() && rect && !RectTransformUtility::RectangleContainsScreenPoint(*rect, point_, camera_)) {
        return false;
      }
    }
    return true;
  }

  // `blocked` is passed by value, so a node's change reaches its children but not its siblings. A
  // blocked node is still walked, as a group further down may ignore its parents.
  void Walk(const Transform& node, bool blocked) {
    const GameObject* go = node.gameObject();
    if (!go->activeInHierarchy()) return;
    // The start node is exempt, or a nested layer would stop at itself; other enabled canvases
    // with their own layer add nothing to this one's hits.
    if (&node != canvas_.transform()) {
      const Canvas* own = go->GetComponent<Canvas>();
      if (own && own->enabled() && own->drawsOwnLayer()) return;
    }
    if (!Apply(node, blocked)) return;
    if (!blocked) {
      for (Graphic* g : go->GetComponents<Graphic>()) {
        if (g->enabled() && g->raycastTarget && g->Raycast(point_, camera_)) {
          out_.push_back({const_cast<GameObject*>(go), g, &canvas_});
        }
      }
    }
    for (const Transform* child : node.children()) Walk(*child, blocked);
  }

  const Canvas& canvas_;
  Vector2 point_;
  std::vector<EventSystem::RaycastResult>& out_;
  const Camera* camera_;
};

// Finds the nearest object at or above both, which may be `a` or `b` itself; null when either is
// null or they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = ExecuteEvents::Parent(*x)) {
    for (GameObject* y = b; y; y = ExecuteEvents::Parent(*y)) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
  for (EventSystem* e : S().systems) {
    if (e->isActiveAndEnabled()) return e;
  }
  return nullptr;
}

EventSystem* EventSystem::main() { return S().alive.empty() ? nullptr : S().alive.front(); }

void EventSystem::OnDestroy() { std::erase(S().alive, this); }

void EventSystem::Awake() {
  S().alive.push_back(this);
  if (dontDestroyOnLoad) {
    transform()->SetParent(nullptr);
    Object::DontDestroyOnLoad(gameObject());
  }
}

void EventSystem::OnEnable() {
  auto& systems = S().systems;
  if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.push_back(this);
  // The predicate looks up the current system on each call, so it still works when this one is
  // disabled and another remains; OnDisable removes it with the last.
  TouchInput::SetOverUiPredicate([](Vector2 p) {
    const EventSystem* e = EventSystem::current();
    return e && e->IsPointerOverGameObject(p);
  });
}

void EventSystem::OnDisable() {
  // Hovered objects get their exit event, but pressed ones get no up, click or end of drag.
  ClearPointers();
  auto& systems = S().systems;
  std::erase(systems, this);
  if (systems.empty()) TouchInput::SetOverUiPredicate(nullptr);
}

bool EventSystem::PointerWentDownThisFrame() { return TouchInput::GetFingerDown(); }

std::vector<EventSystem::RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  std::vector<RaycastResult> hits;
  for (const Canvas* c : UISystem::DrawOrder()) {
    if (!c->isActiveAndEnabled()) continue;
    HitCollector(*c, screenPoint, hits).WalkLayer();
  }
  // Drawn last is on top.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

bool EventSystem::IsPointerOverGameObject(Vector2 screenPoint) const { return !RaycastAll(screenPoint).empty(); }

const PointerEventData* EventSystem::GetPointer(int fingerId) const {
  auto it = pointers_.find(fingerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

namespace {

struct ScrollRequest {
  Vector2 position;
  Vector2 notches;
};

std::vector<ScrollRequest>& PendingScrolls() {
  static std::vector<ScrollRequest> pending;
  static const int resetListener = Engine::onReset().Connect([] { pending.clear(); });
  (void)resetListener;
  return pending;
}

}  // namespace

void EventSystem::PushScroll(Vector2 screenPosition, Vector2 notches) {
  PendingScrolls().push_back({screenPosition, notches});
}

void EventSystem::ProcessScrolls() {
  // Swapped out before delivery, so a scroll pushed by a handler waits for the next pass and
  // cannot disturb this loop.
  std::vector<ScrollRequest> requests;
  requests.swap(PendingScrolls());
  for (const ScrollRequest& r : requests) {
    const std::vector<RaycastResult> hits = RaycastAll(r.position);
    if (hits.empty()) continue;
    PointerEventData d;
    d.position = r.position;
    d.scrollDelta = r.notches;
    d.pointerCurrentRaycast = hits.front().gameObject;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hits.front().gameObject,
                                                    [&d](IScrollHandler& h) { h.OnScroll(d); });
  }
}

void EventSystem::Process() {
  if (current() != this) return;
  ProcessScrolls();
  std::vector<int> seen;
  for (const Finger& f : TouchInput::fingers()) {
    if (f.index == Finger::kSpaceBarIndex) continue;  // the bike's key, not a pointer
    seen.push_back(f.id);
    ProcessFinger(f);
  }
  // A finger gone without a release seen (a source removed) is let go.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
      ++it;
      continue;
    }
    HandlePointerExitAndEnter(it->second, nullptr);
    it = pointers_.erase(it);
  }
}

void EventSystem::ProcessFinger(const Finger& finger) {
  // A finger without a record, such as one held since before this system was enabled, is ignored
  // until it is pressed again.
  if (!finger.down() && pointers_.find(finger.id) == pointers_.end()) return;
  PointerEventData& d = pointers_[finger.id];
  d.pointerId = finger.id;
  d.delta = finger.down() ? Vector2() : finger.screenPosition - d.position;
  d.position = finger.screenPosition;
  const std::vector<RaycastResult> hits = RaycastAll(d.position);
  const RaycastResult hit = hits.empty() ? RaycastResult{} : hits.front();
  d.pointerCurrentRaycast = hit.gameObject;
  if (finger.down()) ProcessPress(d, hit);
  if (finger.up()) {
    ProcessRelease(d, hit);
    // Erasing the record leaves `d` dangling, hence the return; movement in the release frame
    // raises no OnDrag.
    pointers_.erase(finger.id);
    return;
  }
  HandlePointerExitAndEnter(d, hit.gameObject);
  d.enterEventCamera = hit.canvas ? hit.canvas->eventCamera() : nullptr;
  ProcessDrag(d);
}

void EventSystem::ProcessPress(PointerEventData& d, const RaycastResult& hit) {
  d.eligibleForClick = true;
  d.delta = {};
  d.dragging = false;
  // Set before the handlers run, so OnInitializePotentialDrag can turn it off and let the drag
  // begin at the first movement.
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pressEventCamera = hit.canvas ? hit.canvas->eventCamera() : nullptr;
  HandlePointerExitAndEnter(d, hit.gameObject);

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit.gameObject, [&d](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // When nothing takes the down event, the object that would take the click counts as pressed, so
  // the release can match it.
  if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.gameObject);
  const float now = Time::unscaledTime();
  if (pressed != nullptr && pressed == d.pointerPress.Get() && now - d.clickTime < kDoubleClickSeconds) {
    ++d.clickCount;
  } else {
    d.clickCount = 1;
  }
  d.clickTime = now;
  d.pointerPress = pressed;
  d.rawPointerPress = hit.gameObject;
  d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit.gameObject);
  if (d.pointerDrag) {
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        d.pointerDrag.Get(), [&d](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
  }
}

void EventSystem::ProcessRelease(PointerEventData& d, const RaycastResult& hit) {
  ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.gameObject);
  // The up event above goes to the pressed object wherever the finger is now; a click also needs
  // the release point to lead to that same object, and no drag to have cancelled the press.
  if (d.pointerPress && d.pointerPress.Get() == clickHandler && d.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&d](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (d.pointerDrag && d.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(), [&d](IEndDragHandler& h) { h.OnEndDrag(d); });
  }
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.pointerDrag = nullptr;
  d.dragging = false;
  HandlePointerExitAndEnter(d, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& d) {
  if (!d.pointerDrag || d.delta.sqrMagnitude() == 0.0f) return;
  if (!d.dragging) {
    // Distance is measured from the press, so slow movement adds up. With a threshold of 10, an
    // offset of (6, 7) gives 85, below 100, and waits; (6, 8) gives 100 and starts the drag.
    const float threshold = static_cast<float>(pixelDragThreshold);
    if (d.useDragThreshold && (d.pressPosition - d.position).sqrMagnitude() < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.Get(), [&d](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
  }
  // A drag taken by another object, such as a scroll view around a button, ends the press: the
  // pressed object gets its up event and no click follows. When one object takes both, it can
  // still be clicked on release.
  if (d.pointerPress.Get() != d.pointerDrag.Get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  if (d.pointerDrag) {
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(), [&d](IDragHandler& h) { h.OnDrag(d); });
  }
}

// Moves the hover from one chain of parents to another, leaving shared parents alone. Going from C
// in B in A to D in A, C and then B get an exit, D gets an enter, and A hears nothing. A null
// target exits everything.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& d, GameObject* newEnter) {
  auto exit = [&d](GameObject* go) {
    ExecuteEvents::Execute<IPointerExitHandler>(go, [&d](IPointerExitHandler& h) { h.OnPointerExit(d); });
  };
  if (newEnter == nullptr || !d.pointerEnter) {
    // Copied because exit handlers receive `d` and could change the list during the loop. With a
    // new target but no current one, leftovers are exited here and the whole new chain is entered
    // below.
    const auto hovered = d.hovered;
    for (const Ref<GameObject>& h : hovered) exit(h.Get());
    d.hovered.clear();
    d.pointerEnter = nullptr;
    if (newEnter == nullptr) return;
  }
  if (d.pointerEnter.Get() == newEnter) return;
  GameObject* root = CommonRoot(d.pointerEnter.Get(), newEnter);
  for (GameObject* t = d.pointerEnter.Get(); t && t != root; t = ExecuteEvents::Parent(*t)) {
    exit(t);
    std::erase(d.hovered, Ref<GameObject>(t));
  }
  d.pointerEnter = newEnter;
  for (GameObject* t = newEnter; t && t != root; t = ExecuteEvents::Parent(*t)) {
    ExecuteEvents::Execute<IPointerEnterHandler>(t, [&d](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    d.hovered.emplace_back(t);
  }
}

void EventSystem::ClearPointers() {
  for (auto& [id, d] : pointers_) HandlePointerExitAndEnter(d, nullptr);
  pointers_.clear();
}

}  // namespace engine
