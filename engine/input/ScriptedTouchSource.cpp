/*
 * Feeds scripted touches to the input through Poll. Timed events wait in a list sorted by frame,
 * while direct commands wait in a second list that the next Poll empties. Both pass through Emit,
 * which fills in missing positions and remembers the last one for each slot.
 */
#include "engine/input/ScriptedTouchSource.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/platform/Screen.h"

namespace engine {

void ScriptedTouchSource::Schedule(Step step) {
  // upper_bound inserts after events of the same frame, so calls keep their order. TapAt relies on
  // this: its press must come out before its release.
  auto at = std::upper_bound(scheduled_.begin(), scheduled_.end(), step.frame,
                             [](int frame, const Step& s) { return frame < s.frame; });
  scheduled_.insert(at, std::move(step));
}

void ScriptedTouchSource::PressAt(int frame, std::optional<Vector2> position, int index) {
  Schedule({frame, TouchEvent::Type::Down, index, position});
}

void ScriptedTouchSource::ReleaseAt(int frame, int index) {
  Schedule({frame, TouchEvent::Type::Up, index, std::nullopt});
}

void ScriptedTouchSource::MoveAt(int frame, Vector2 position, int index) {
  Schedule({frame, TouchEvent::Type::Move, index, position});
}

void ScriptedTouchSource::TapAt(int frame, std::optional<Vector2> position, int index) {
  PressAt(frame, position, index);
  ReleaseAt(frame, index);
}

void ScriptedTouchSource::HoldAt(int frame, int frames, std::optional<Vector2> position, int index) {
  PressAt(frame, position, index);
  // A negative length counts as 0, which makes the hold a tap; HoldAt(10, 5) releases on frame 15.
  ReleaseAt(frame + std::max(frames, 0), index);
}

void ScriptedTouchSource::Press(std::optional<Vector2> position, int index) {
  commands_.push_back({0, TouchEvent::Type::Down, index, position});
  // The slot counts as held from the command on, before Poll has emitted the press. Scheduled
  // presses count only once polled.
  if (!IsHeld(index)) held_.push_back(index);
}

void ScriptedTouchSource::Release(int index) {
  commands_.push_back({0, TouchEvent::Type::Up, index, std::nullopt});
  std::erase(held_, index);
}

void ScriptedTouchSource::Move(Vector2 position, int index) {
  commands_.push_back({0, TouchEvent::Type::Move, index, position});
}

bool ScriptedTouchSource::IsHeld(int index) const {
  return std::find(held_.begin(), held_.end(), index) != held_.end();
}

// Slots still held are forgotten without an Up being emitted for them.
void ScriptedTouchSource::Clear() {
  scheduled_.clear();
  commands_.clear();
  held_.clear();
  lastPositions_.clear();
}

void ScriptedTouchSource::Emit(const Step& step, std::vector<TouchEvent>& out) {
  TouchEvent e;
  e.type = step.type;
  e.index = step.index;
  auto last = lastPositions_.find(step.index);
  if (step.position) {
    e.position = *step.position;
  } else if (step.type != TouchEvent::Type::Down && last != lastPositions_.end()) {
    e.position = last->second;  // a release stays where the finger was
  } else {
    // A press without a position lands here even if the slot has been used before; on a 1920 by
    // 1080 screen that is (960, 540).
    e.position = {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
  }
  // Default positions are remembered too, so a release after a centred press stays at that point
  // even if the screen size changes in between.
  lastPositions_[step.index] = e.position;
  out.push_back(e);
}

void ScriptedTouchSource::Poll(std::vector<TouchEvent>& out) {
  const int frame = Time::frameCount();
  size_t due = 0;
  // Events whose frame has passed are still delivered: with polls at frames 5 and 8, an event for
  // frame 6 comes out at 8.
  while (due < scheduled_.size() && scheduled_[due].frame <= frame) {
    const Step& s = scheduled_[due];
    Emit(s, out);
    if (s.type == TouchEvent::Type::Down && !IsHeld(s.index)) held_.push_back(s.index);
    if (s.type == TouchEvent::Type::Up) std::erase(held_, s.index);
    ++due;
  }
  // Removed together after the loop, which holds references into the list while it runs.
  scheduled_.erase(scheduled_.begin(), scheduled_.begin() + static_cast<long>(due));
  // Commands follow the scheduled events of the same poll; held_ was already updated when they
  // were given.
  for (const Step& s : commands_) Emit(s, out);
  commands_.clear();
}

}  // namespace engine
