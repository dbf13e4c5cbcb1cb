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
class Component;
class GameObject;
}  // namespace engine

namespace flipride {

// The presentation toolkit's pooled floating texts as gameplay uses them.
// Pools and floaters are scene components handed out as plain components:
// a caller keeps them as weak references and passes them back.
class IFloatingTexts {
 public:
  virtual ~IFloatingTexts() = default;
  // Adds a pool of `floaterTemplate`'s floaters to `host` (it dies with the
  // host); null when the template holds no floater.
  virtual engine::Component* AddPool(engine::GameObject& host, const engine::GameObject* floaterTemplate) = 0;
  // Takes a floater from `pool` and places it with `spawner` at `worldPos`
  // at `scale`, showing `text` (empty: the template's own); null when none
  // can be shown.
  virtual engine::Component* Spawn(engine::Component* pool, const engine::GameObject* spawner, engine::Vector3 worldPos,
                                   float scale, const std::string& text) = 0;
  // Ends a shown floater early; one already finished is left alone.
  virtual void CutShort(engine::Component* floater) = 0;
  // Anchors a world-anchored floater at this world point.
  virtual void SetWorldAnchor(engine::Component* floater, engine::Vector3 position) = 0;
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
