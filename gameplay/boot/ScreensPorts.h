#pragma once

#include <functional>
#include <string>

#include "gameplay/boot/TransitionSettings.h"

namespace engine {
class Component;
}

namespace flipride {

// The persistent transition screen that covers the view during scene
// changes. A new fade cancels one still running, whose callback then never
// comes.
class ITransitionScreen {
 public:
  virtual ~ITransitionScreen() = default;
  virtual void FadeIn(const TransitionSettings& settings, std::function<void()> covered) = 0;
  virtual void FadeOut(std::function<void()> uncovered) = 0;
  // A fade between scenes is running.
  virtual bool IsFading() const = 0;
  // The persistent component the scene switcher runs its routines on.
  virtual engine::Component* RoutineRunner() = 0;
};

// A 3D text that shows a localised term in the current language's font (the
// distance markers' labels). Implemented by a component of the screens'
// text layer.
class ILocalizedText3D {
 public:
  virtual ~ILocalizedText3D() = default;
  virtual void SetContent(const std::string& term) = 0;
};

}  // namespace flipride
