#pragma once

#include "engine/math/Gradient.h"
#include "engine/object/Signal.h"
#include "engine/render/MinMaxGradient.h"

namespace engine {
class Camera;
}

namespace flipride {

// What the presentation toolkit asks of its neighbours. Each is installed
// through Port<I> (core/util/Port.h) by the subsystem that serves it or
// by the game's wiring; absent, the toolkit goes on without it.

// Gameplay: the current run mode's look for floating texts, and the run's
// camera.
class IRunVisuals {
 public:
  virtual ~IRunVisuals() = default;
  // False when no run mode (or no mode settings) is current.
  virtual bool FloaterVisuals(engine::Gradient& floaterGradient, engine::MinMaxGradient& effectStartColor,
                              engine::MinMaxGradient& effectFlashColor) = 0;
  virtual engine::Camera* MainCamera() = 0;
};

// Screens: the particle call-out behind a floating text (a component of the
// floater's template that implements this).
class ICallOutEffect {
 public:
  virtual ~ICallOutEffect() = default;
  virtual void SetColor(const engine::MinMaxGradient& startColor, const engine::MinMaxGradient& flashColor) = 0;
};

// Any animated text effect that takes a colour gradient.
class IGradientTextEffect {
 public:
  virtual ~IGradientTextEffect() = default;
  virtual void SetGradient(const engine::Gradient& gradient) = 0;
};

// Platform services: the space the banner advert and the top inset take, in
// screen pixels.
class IBannerSpace {
 public:
  virtual ~IBannerSpace() = default;
  // Pixels to keep free at the bottom: the banner's size while banner space
  // is reserved or a banner shows, else 0.
  virtual float bottomOffset() const = 0;
  // Pixels to keep free at the top (the safe area's top inset).
  virtual float topOffset() const = 0;
  // The free bottom strip is to be painted over.
  virtual bool needsBottomCover() const = 0;
  // Raised after the values above change.
  virtual engine::Signal<>& OnBannerChanged() = 0;
};

// The audio service: the sound samples the toolkit's controls play.
enum class UISample { ButtonClickGeneric = 0, SlotMachine = 1 };

class IUISamples {
 public:
  virtual ~IUISamples() = default;
  // Played at once, cleaned up when done.
  virtual void Play(UISample sample) = 0;
};

}  // namespace flipride
