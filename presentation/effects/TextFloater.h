#pragma once

#include <functional>
#include <string>

#include "core/collections/TemplatePool.h"
#include "core/values/MinMaxFloat.h"
#include "core/values/Percentage.h"
#include "engine/asset/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Camera;
class Canvas;
class FeedbackPlayer;
class RectTransform;
}  // namespace engine

namespace flipride {

class SetTextLocalized;
class TextFloaterPool;

// A short-lived pooled text on the UI canvas: shown, it plays its feedback
// sequence and, after `lifetime` seconds of scaled time or when cut short
// (a shrink to nothing over `panicZeroScaleTime`), finishes once: the
// inactive callback runs and the floater goes back to its pool (hidden;
// without a pool it is just hidden). Its colours follow the current run
// mode's look.
class TextFloater : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("textField", textField);
    v("lifetime", lifetime, engine::FieldFlags::NonNegative);
    v("feedbacks", feedbacks);
    v("panicZeroScaleTime", panicZeroScaleTime, engine::FieldFlags::NonNegative);
    v("effect", effect);
    v("callOutEffect", callOutEffect);
  }

  engine::Ref<SetTextLocalized> textField;
  float lifetime = 2.0f;
  engine::Ref<engine::FeedbackPlayer> feedbacks;
  float panicZeroScaleTime = 0.1f;
  // Optional: a component taking a colour gradient (IGradientTextEffect).
  engine::Ref<engine::Component> effect;
  // Optional: the particle call-out behind the text (ICallOutEffect).
  engine::Ref<engine::Component> callOutEffect;
  engine::Ref<TextFloaterPool> pool;
  std::function<void()> inactiveCallback;
  float timePassed = 0.0f;

  virtual void Initialize(const std::string& text);
  // A pooled copy points at its own text, feedbacks and effects.
  void RemapReferences(const engine::CloneContext& context) override;
  void CutShort();
  void SetInactiveCallback(std::function<void()> callback) { inactiveCallback = std::move(callback); }
  void SetPool(TextFloaterPool* p) { pool = p; }
  // How many times it finished since it was created.
  int finishCount() const { return finishCount_; }

  void Update() override;

 protected:
  void OnDone();

 private:
  engine::RoutineHandle shrink_;
  int finishCount_ = 0;
};

// The pool of floaters of one template; each instance it makes knows it.
class TextFloaterPool : public ZK::TemplatePool<TextFloater> {
 public:
  template <class V>
  void Fields(V& v) {
    ZK::TemplatePool<TextFloater>::Fields(v);
  }

 protected:
  TextFloater* InstantiateTemplate() override;
};

// Places floaters: at a fixed spawn point (resized by the scale), or on the
// canvas at a world point with a random scatter and tilt.
class TextFloaterSpawner : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("spawnOffset", spawnOffset);
    v("randomOffset", randomOffset);
    v("randomAngleDegrees", randomAngleDegrees);
    v("chanceToFlipAngle", chanceToFlipAngle);
    v("canvas", canvas);
    v("fixedSpawnPoint", fixedSpawnPoint);
    v("spawnPoint", spawnPoint);
  }

  engine::Vector3 spawnOffset;
  ZK::MinMaxFloat randomOffset;
  ZK::MinMaxFloat randomAngleDegrees;
  ZK::Percentage chanceToFlipAngle;
  engine::Ref<engine::Canvas> canvas;
  bool fixedSpawnPoint = true;
  engine::Ref<engine::RectTransform> spawnPoint;

  engine::Vector3 SpawnOffset() const { return spawnOffset; }
  // The caller activates the floater from its pool first.
  TextFloater* SpawnTextFloater(TextFloater& floater, engine::Vector3 worldPos, float scale, const std::string& text);
  // A world point on the spawner's plane (the main camera's screen point in
  // the spawner's local space).
  engine::Vector2 CanvasPosition(engine::Vector3 worldPos) const;
};

// A floater that follows a world point on screen, kept inside its parent's
// rectangle with `stayOnScreen`.
class TextFloaterWorldPos : public TextFloater {
 public:
  template <class V>
  void Fields(V& v) {
    TextFloater::Fields(v);
    v("stayOnScreen", stayOnScreen);
  }

  bool stayOnScreen = true;
  engine::Vector3 startPos;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::RectTransform> ownRect;
  engine::Ref<engine::RectTransform> parentRect;

  void Initialize(const std::string& text) override;
  void SetStartPos(engine::Vector3 position) { startPos = position; }
  void LateUpdate() override;
};

}  // namespace flipride
