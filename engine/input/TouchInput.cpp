#include "engine/input/TouchInput.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {

struct Change {
  bool down;
  int id;
};

struct TouchState {
  std::vector<Finger> fingers;
  std::vector<TouchEvent> queued;   // pushed since the last sampling
  std::vector<TouchEvent> carried;  // held back to keep one change per slot a frame
  std::vector<std::shared_ptr<TouchSource>> sources;
  // The slots each source holds down, so that removing a source lifts them.
  std::map<const TouchSource*, std::set<int>> heldBySource;
  std::unordered_set<int> ignoredSlots;  // pressed while multi-touch was off
  std::function<bool(Vector2)> overUi;
  Signal<const Finger&> fingerDown;
  Signal<const Finger&> fingerUp;
  std::vector<TouchEvent> scratch;
  int lastSampledFrame = -1;
  int nextId = 1;
  int hookId = -1;
  bool resetConnected = false;
};

TouchState& S() {
  static TouchState state;
  if (!state.resetConnected) {
    state.resetConnected = true;
    // The new engine context has none of our hooks; its ids start afresh.
    Engine::onReset().Connect([] {
      state.hookId = -1;
      TouchInput::Reset();
    });
  }
  return state;
}

Finger* ActiveOnSlot(TouchState& s, int index) {
  for (Finger& f : s.fingers) {
    if (f.index == index && f.set()) return &f;
  }
  return nullptr;
}

// Fingers that went up last frame leave; the rest start the frame still.
void StartFrame(TouchState& s) {
  std::erase_if(s.fingers, [](const Finger& f) { return f.phase == TouchPhase::Ended; });
  const float dt = Time::unscaledDeltaTime();
  for (Finger& f : s.fingers) {
    f.lastScreenPosition = f.screenPosition;
    f.phase = TouchPhase::Stationary;
    f.age += dt;
  }
}

// Carried, queued, then polled events, in that order.
std::vector<TouchEvent>& CollectEvents(TouchState& s) {
  std::vector<TouchEvent>& events = s.scratch;
  events.clear();
  events.swap(s.carried);
  events.insert(events.end(), s.queued.begin(), s.queued.end());
  s.queued.clear();
  // A source may be removed by a listener later; poll a snapshot.
  auto sources = s.sources;
  for (auto& source : sources) {
    const std::size_t first = events.size();
    source->Poll(events);
    std::set<int>& held = s.heldBySource[source.get()];
    for (std::size_t i = first; i < events.size(); ++i) {
      if (events[i].type == TouchEvent::Type::Down) held.insert(events[i].index);
      if (events[i].type == TouchEvent::Type::Up) held.erase(events[i].index);
    }
  }
  return events;
}

// One frame's events applied to the fingers, one change per slot.
class FrameSampling {
 public:
  FrameSampling(TouchState& s, int frame) : s_(s), frame_(frame), multiTouch_(Screen::multiTouchEnabled()) {}

  void Apply(const TouchEvent& e) {
    if (deferred_.count(e.index)) {
      s_.carried.push_back(e);
      return;
    }
    Finger* f = ActiveOnSlot(s_, e.index);
    switch (e.type) {
      case TouchEvent::Type::Down:
        ApplyDown(e, f);
        break;
      case TouchEvent::Type::Move:
        if (f && e.hasPosition) f->screenPosition = e.position;
        break;
      case TouchEvent::Type::Up:
        ApplyUp(e, f);
        break;
    }
  }

  const std::vector<Change>& changes() const { return changes_; }

 private:
  void Defer(const TouchEvent& e) {
    deferred_.insert(e.index);
    s_.carried.push_back(e);
  }

  // With multi-touch off, a press while another finger is held is ignored
  // until that slot is lifted.
  bool IgnoresPress(int index) {
    if (s_.ignoredSlots.count(index)) return true;
    if (multiTouch_) return false;
    const bool anyHeld = std::any_of(s_.fingers.begin(), s_.fingers.end(), [](const Finger& g) { return g.set(); });
    if (anyHeld) s_.ignoredSlots.insert(index);
    return anyHeld;
  }

  void ApplyDown(const TouchEvent& e, Finger* f) {
    if (f) {  // a repeated press of a held slot is only a move
      if (e.hasPosition) f->screenPosition = e.position;
      return;
    }
    if (changed_.count(e.index)) {
      Defer(e);
      return;
    }
    if (IgnoresPress(e.index)) return;
    Finger n;
    n.id = s_.nextId++;
    n.index = e.index;
    n.phase = TouchPhase::Began;
    n.screenPosition = n.lastScreenPosition = n.startScreenPosition = e.position;
    n.downFrame = frame_;
    n.startedOverUi = TouchInput::IsOverUi(e.position);
    s_.fingers.push_back(n);
    changed_.insert(e.index);
    changes_.push_back({true, n.id});
  }

  void ApplyUp(const TouchEvent& e, Finger* f) {
    if (!f) {
      s_.ignoredSlots.erase(e.index);
      return;
    }
    if (f->phase == TouchPhase::Began) {
      Defer(e);
      return;
    }
    if (e.hasPosition) f->screenPosition = e.position;
    f->phase = TouchPhase::Ended;
    changed_.insert(e.index);
    changes_.push_back({false, f->id});
  }

  TouchState& s_;
  const int frame_;
  const bool multiTouch_;
  std::unordered_set<int> changed_;   // slots that went down or up this frame
  std::unordered_set<int> deferred_;  // slots whose later events wait a frame
  std::vector<Change> changes_;
};

void MarkMoved(TouchState& s) {
  for (Finger& f : s.fingers) {
    if (f.phase == TouchPhase::Stationary && f.screenPosition != f.lastScreenPosition) {
      f.phase = TouchPhase::Moved;
    }
  }
}

void RaiseChanges(TouchState& s, const std::vector<Change>& changes) {
  for (const Change& c : changes) {
    // Copied: a listener may push events or reset the input.
    const Finger* f = TouchInput::FindFinger(c.id);
    if (!f) continue;
    Finger copy = *f;
    if (c.down) {
      s.fingerDown.Raise(copy);
    } else {
      s.fingerUp.Raise(copy);
    }
  }
}

}  // namespace

void TouchInput::Update() {
  TouchState& s = S();
  const int frame = Time::frameCount();
  if (frame == s.lastSampledFrame) return;
  s.lastSampledFrame = frame;

  StartFrame(s);
  FrameSampling sampling(s, frame);
  for (const TouchEvent& e : CollectEvents(s)) sampling.Apply(e);
  MarkMoved(s);
  RaiseChanges(s, sampling.changes());
}

const std::vector<Finger>& TouchInput::fingers() { return S().fingers; }

bool TouchInput::GetFingerDown() {
  const auto& fs = S().fingers;
  return std::any_of(fs.begin(), fs.end(), [](const Finger& f) { return f.down(); });
}

bool TouchInput::GetFingerUp() {
  const auto& fs = S().fingers;
  return std::any_of(fs.begin(), fs.end(), [](const Finger& f) { return f.up(); });
}

bool TouchInput::AnyFingerSet() {
  const auto& fs = S().fingers;
  return std::any_of(fs.begin(), fs.end(), [](const Finger& f) { return f.set(); });
}

const Finger* TouchInput::FindFinger(int id) {
  for (const Finger& f : S().fingers) {
    if (f.id == id) return &f;
  }
  return nullptr;
}

bool TouchInput::IsFingerSet(int id) {
  const Finger* f = FindFinger(id);
  return f && f->set();
}

void TouchInput::SetOverUiPredicate(std::function<bool(Vector2)> predicate) { S().overUi = std::move(predicate); }

bool TouchInput::IsOverUi(Vector2 screenPosition) {
  const auto& p = S().overUi;
  return p ? p(screenPosition) : false;
}

bool TouchInput::IsOverUi(const Finger& finger) { return IsOverUi(finger.screenPosition); }

Signal<const Finger&>& TouchInput::onFingerDown() { return S().fingerDown; }
Signal<const Finger&>& TouchInput::onFingerUp() { return S().fingerUp; }

void TouchInput::AddSource(std::shared_ptr<TouchSource> source) {
  if (!source) return;
  TouchState& s = S();
  if (std::find(s.sources.begin(), s.sources.end(), source) == s.sources.end()) {
    s.sources.push_back(std::move(source));
  }
  Install();
}

void TouchInput::RemoveSource(const std::shared_ptr<TouchSource>& source) {
  TouchState& s = S();
  auto& v = s.sources;
  v.erase(std::remove(v.begin(), v.end(), source), v.end());
  // A finger of a source that goes would otherwise stay down for ever, and
  // no later press on its slot would be seen.
  auto held = s.heldBySource.find(source.get());
  if (held == s.heldBySource.end()) return;
  for (int index : held->second) {
    TouchEvent up;
    up.type = TouchEvent::Type::Up;
    up.index = index;
    up.hasPosition = false;
    s.queued.push_back(up);
  }
  s.heldBySource.erase(held);
}

void TouchInput::Push(const TouchEvent& event) {
  S().queued.push_back(event);
  Install();
}

void TouchInput::Install() {
  TouchState& s = S();
  if (s.hookId >= 0) return;
  s.hookId = Engine::AddHook(EngineHook::Input, [] { TouchInput::Update(); });
}

void TouchInput::Reset() {
  TouchState& s = S();
  s.fingers.clear();
  s.queued.clear();
  s.carried.clear();
  s.sources.clear();
  s.heldBySource.clear();
  s.ignoredSlots.clear();
  s.overUi = nullptr;
  s.fingerDown.Clear();
  s.fingerUp.Clear();
  s.lastSampledFrame = -1;
  if (s.hookId >= 0) {
    Engine::RemoveHook(s.hookId);
    s.hookId = -1;
  }
}

}  // namespace engine
