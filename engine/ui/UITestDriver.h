#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class ScriptedTouchSource;

// Timing of the driver's gestures, in frames.
struct UITestDriverConfig {
  // A tap is held this many frames before it is let go.
  int tapFrames = 2;
  // A drag moves in this many even steps, then lets go.
  int dragSteps = 6;
};

// Works the UI as a player does, without pixel coordinates: it finds an
// element by its object name, the text it shows or the localised term it
// shows, and presses, holds, drags or scrolls it at its centre through the
// touch input and the event system (so raycasts, masks, group blockers and
// modal backdrops decide what the gesture reaches). Gestures are scheduled
// on the coming frames of a scripted touch source; `StepFrames` runs frames
// in tests, a game script waits until `Busy` is false.
class UITestDriver {
 public:
  using StepFrame = std::function<void()>;
  // Adds its own touch source to the input; `step` runs one frame (tests).
  explicit UITestDriver(StepFrame step = {}, UITestDriverConfig config = {});
  ~UITestDriver();
  UITestDriver(const UITestDriver&) = delete;
  UITestDriver& operator=(const UITestDriver&) = delete;

  // The topmost active element that is named, shows or localises `key`;
  // null when none.
  static GameObject* Find(std::string_view key);
  // The screen point at the centre of an element's rectangle.
  static std::optional<Vector2> ScreenCentre(const GameObject& element);
  // The size of an element's rectangle on screen.
  static std::optional<Vector2> ScreenSize(const GameObject& element);

  // Each returns false (and does nothing) when the element is not found.
  bool Click(std::string_view key);
  bool Hold(std::string_view key, int frames);
  // Moves by `sizes` times the element's size on screen (x right, y up).
  bool Drag(std::string_view key, Vector2 sizes);
  bool Scroll(std::string_view key, Vector2 notches);

  // Gestures still to play out.
  bool Busy() const;
  void StepFrames(int frames);
  // Steps until the gestures are done (at most `limit` frames).
  void Settle(int limit = 600);

 private:
  std::optional<Vector2> Target(std::string_view key) const;

  StepFrame step_;
  UITestDriverConfig config_;
  std::shared_ptr<ScriptedTouchSource> touch_;
  int lastFrame_ = 0;
};

}  // namespace engine
