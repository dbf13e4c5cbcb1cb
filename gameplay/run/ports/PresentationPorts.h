#pragma once

namespace flipride {

// The music manager, as gameplay asks for music.
class IGameMusic {
 public:
  virtual ~IGameMusic() = default;
  // A random clip of the list, unless that music already plays and
  // `newRandomTrack` is false.
  virtual void PlayGameMusic(bool newRandomTrack) = 0;
  virtual void PlayMenuMusic(bool newRandomTrack) = 0;
};

}  // namespace flipride

namespace engine {
class Component;
}

namespace flipride {

// The main-thread feedback queue: a queued feedback player is played on the
// queue component's next frame, if it still exists.
class IFeedbackQueue {
 public:
  virtual ~IFeedbackQueue() = default;
  virtual void Add(engine::Component* feedbackPlayer) = 0;
};

}  // namespace flipride

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace flipride {

// A floating text of the presentation toolkit (a pooled TextFloater) as
// gameplay holds it.
class IFloatingText {
 public:
  virtual ~IFloatingText() = default;
  // Ends a shown text early; one already finished is left alone.
  virtual void CutShort() = 0;
  // Anchors a world-anchored text at this world point.
  virtual void SetWorldAnchor(engine::Vector3 position) = 0;
};

// Where gameplay's floating texts come from: the pool of each floater
// template and the spawners that place them.
class IFloatingTexts {
 public:
  virtual ~IFloatingTexts() = default;
  // Takes a floater from the pool of `floaterTemplate` and places it with
  // `spawner` at `worldPos` (plus the spawner's offset) at `scale`, with
  // `text` (empty: the template's own); null when none can be shown.
  virtual IFloatingText* Spawn(const engine::GameObject* floaterTemplate, const engine::GameObject* spawner,
                               engine::Vector3 worldPos, float scale, const std::string& text) = 0;
  // The spawner's offset from the given world point.
  virtual engine::Vector3 SpawnOffset(const engine::GameObject* spawner) const = 0;
};

// The localised text of a term; absent when the term has none.
class ITermLocalizer {
 public:
  virtual ~ITermLocalizer() = default;
  virtual std::optional<std::string> Localize(std::string_view term) const = 0;
};

// One running measurement of a profiler statistic, averaged per frame (the
// presentation toolkit's PerformanceMeasure); polled once a frame.
class IPerformanceMeasure {
 public:
  virtual ~IPerformanceMeasure() = default;
  virtual bool IsDone() const = 0;
  // Milliseconds per frame once done; -1 when nothing could be recorded.
  virtual double MsTaken() const = 0;
};

class IPerformanceMeasures {
 public:
  virtual ~IPerformanceMeasures() = default;
  // Records `statName` of `category` over the next `frames` frames.
  virtual std::unique_ptr<IPerformanceMeasure> Start(const std::string& category, const std::string& statName,
                                                     int frames) = 0;
};

}  // namespace flipride
