#pragma once

#include <optional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
struct Finger;
}

namespace flipride {

class RunState;

// The game's one control: whether a finger holds the screen.
class PlayerInput : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  bool Touching() const { return touching_; }
  void SetTouching(bool value) { touching_ = value; }
  // Forgets the last finger and lets go.
  void ClearTouch();
  std::optional<int> LastTouchId() const { return lastTouch_; }

  engine::Ref<RunState> runState;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
  }

 private:
  void OnFingerDown(const engine::Finger& finger);
  void OnFingerUp(const engine::Finger& finger);
  void OnRunStarted();

  bool touching_ = false;
  std::optional<int> lastTouch_;
  int downConnection_ = 0;
  int upConnection_ = 0;
  bool subscribed_ = false;
};

}  // namespace flipride
