#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/input/Finger.h"
#include "engine/input/TouchSource.h"

namespace engine {

// Touches from a script, for tests and unattended runs: presses and releases
// at given frames (Time::frameCount()), or on command for the next sampling.
// Positions default to the screen centre at the time they are polled.
class ScriptedTouchSource : public TouchSource {
 public:
  void PressAt(int frame, std::optional<Vector2> position = std::nullopt, int index = Finger::kMouseIndex);
  void ReleaseAt(int frame, int index = Finger::kMouseIndex);
  void MoveAt(int frame, Vector2 position, int index = Finger::kMouseIndex);
  // Press and release in the same frame: still seen as down, then up.
  void TapAt(int frame, std::optional<Vector2> position = std::nullopt, int index = Finger::kMouseIndex);
  // Down on `frame`, up on `frame + frames`.
  void HoldAt(int frame, int frames, std::optional<Vector2> position = std::nullopt, int index = Finger::kMouseIndex);

  void Press(std::optional<Vector2> position = std::nullopt, int index = Finger::kMouseIndex);
  void Release(int index = Finger::kMouseIndex);
  void Move(Vector2 position, int index = Finger::kMouseIndex);

  // Whether this script holds the slot down (as of the commands and the
  // scheduled events already polled).
  bool IsHeld(int index = Finger::kMouseIndex) const;
  // Scheduled events not yet due.
  int pendingCount() const { return static_cast<int>(scheduled_.size()); }
  void Clear();

  void Poll(std::vector<TouchEvent>& out) override;

 private:
  struct Step {
    int frame;
    TouchEvent::Type type;
    int index;
    std::optional<Vector2> position;
  };
  void Schedule(Step step);
  void Emit(const Step& step, std::vector<TouchEvent>& out);

  std::vector<Step> scheduled_;  // by frame, in the order given within a frame
  std::vector<Step> commands_;
  std::vector<int> held_;
  std::unordered_map<int, Vector2> lastPositions_;  // by slot
};

}  // namespace engine
