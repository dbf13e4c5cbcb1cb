/*
 * Runs floating texts from placement to their return to the pool. The spawner activates, parents,
 * scales and tilts a floater, then calls Initialize, which resets its clock and starts its
 * feedbacks. From there Update counts towards the lifetime, while CutShort starts a shrink; both
 * end in OnDone, which hands the floater back. The world-position variant also recomputes its
 * place in every LateUpdate from a stored world point.
 */
#include "presentation/effects/TextFloater.h"

#include <algorithm>
#include <cmath>

#include "core/util/Port.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/Tween.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ports/PresentationPorts.h"
#include "presentation/ui/SetTextCore.h"

namespace flipride {

void TextFloater::Initialize(const std::string& text) {
  // Clears what the previous use of a pooled floater left behind. A callback therefore has to be
  // set after Initialize, or it is lost here.
  inactiveCallback = nullptr;
  timePassed = 0.0f;
  // An empty text leaves the field showing what it already had.
  if (!text.empty()) {
    if (SetTextLocalized* field = textField.Get()) field->SetText(text);
  }
  engine::Gradient gradient;
  engine::MinMaxGradient start, flash;
  IRunVisuals* visuals = Port<IRunVisuals>::Current();
  if (visuals && visuals->FloaterVisuals(gradient, start, flash)) {
    // The references are typed as plain components, so the cast finds out whether they take
    // colours; a null or unsuitable one is skipped.
    if (auto* e = dynamic_cast<IGradientTextEffect*>(effect.Get())) e->SetGradient(gradient);
    if (auto* c = dynamic_cast<ICallOutEffect*>(callOutEffect.Get())) c->SetColor(start, flash);
  }
  if (engine::FeedbackPlayer* player = feedbacks.Get()) {
    player->Initialization();
    player->PlayFeedbacks();
  }
}

void TextFloater::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

void TextFloater::Update() {
  timePassed += engine::Time::deltaTime();
  if (timePassed >= lifetime) OnDone();
}

void TextFloater::OnDone() {
  // Hiding the floater below makes this guard reject a second finish, for instance when the
  // lifetime and a shrink end close together.
  if (!gameObject()->activeSelf()) return;
  ++finishCount_;
  // The lifetime can run out during a shrink, whose completion would otherwise call OnDone later,
  // perhaps when the floater is in use again.
  StopRoutine(shrink_);
  shrink_.Reset();
  if (inactiveCallback) inactiveCallback();
  if (TextFloaterPool* p = pool.Get()) {
    p->Deactivate(this, true);
  } else {
    gameObject()->SetActive(false);
  }
}

// The lifetime clock keeps running during the shrink, so whichever ends first finishes the
// floater. Calling this again replaces the running shrink with a new one.
void TextFloater::CutShort() {
  if (!gameObject()->activeSelf()) return;
  if (engine::FeedbackPlayer* player = feedbacks.Get()) player->StopFeedbacks();
  StopRoutine(shrink_);
  shrink_ =
      engine::Tween::ScaleTo(*this, *transform(), engine::Vector3::zero(), panicZeroScaleTime, [this] { OnDone(); });
}

TextFloater* TextFloaterPool::InstantiateTemplate() {
  TextFloater* floater = ZK::TemplatePool<TextFloater>::InstantiateTemplate();
  if (floater) floater->SetPool(this);
  return floater;
}

engine::Vector2 TextFloaterSpawner::CanvasPosition(engine::Vector3 worldPos) const {
  IRunVisuals* visuals = Port<IRunVisuals>::Current();
  // Without a camera the world point itself is taken as the screen point.
  const engine::Camera* camera = visuals ? visuals->MainCamera() : engine::Camera::main();
  const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(worldPos) : worldPos;
  const engine::Vector3 local = transform()->InverseTransformPoint({screen.x, screen.y, 0.0f});
  return {local.x, local.y};
}

TextFloater* TextFloaterSpawner::SpawnTextFloater(TextFloater& floater, engine::Vector3 worldPos, float scale,
                                                  const std::string& text) {
  floater.gameObject()->SetActive(true);
  engine::Transform* t = floater.transform();
  engine::RectTransform* rect = floater.gameObject()->GetComponent<engine::RectTransform>();
  // Here the scale goes into the rectangle's size and the local scale returns to one: 200 x 50 at
  // scale 1.5 becomes 300 x 75. Both branches must set the local scale, since a finished shrink
  // leaves it at zero.
  if (fixedSpawnPoint) {
    t->SetParent(spawnPoint ? spawnPoint->transform() : nullptr, true);
    t->SetLocalPosition(engine::Vector3::zero());
    if (rect) {
      const engine::Vector2 size = rect->rect().size() * scale;
      rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, size.x);
      rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, size.y);
    }
    t->SetLocalScale(engine::Vector3::one());
  } else {
    t->SetParent(canvas ? canvas->transform() : nullptr, true);
    // A point inside the unit circle, then a radius from the range.
    engine::Vector2 circle;
    // Redrawing points outside the circle spreads them evenly over the disc: (0.9, 0.9) has square
    // length 1.62 and is drawn again, (0.6, 0.6) with 0.72 is kept. With r = 10 the latter shifts
    // the floater by (6, 6), so r is the largest distance, not the exact one.
    do {
      circle = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
    } while (circle.sqrMagnitude() > 1.0f);
    const float r = randomOffset.GetRandom();
    const engine::Vector3 point = worldPos + spawnOffset + engine::Vector3(circle.x * r, circle.y * r, 0.0f);
    if (rect) rect->SetAnchoredPosition(CanvasPosition(point));
    t->SetLocalScale({scale, scale, scale});
  }
  float angle = randomAngleDegrees.GetRandom();
  if (chanceToFlipAngle.Roll()) angle = -angle;
  t->SetLocalAngle(angle);
  // Comes last because TextFloaterWorldPos::Initialize reads the parent set above.
  floater.Initialize(text);
  return &floater;
}

void TextFloaterWorldPos::Initialize(const std::string& text) {
  TextFloater::Initialize(text);
  IRunVisuals* visuals = Port<IRunVisuals>::Current();
  // Looked up on each use, as the camera and the parent can differ from those of the previous one.
  mainCamera = visuals ? visuals->MainCamera() : engine::Camera::main();
  ownRect = gameObject()->GetComponent<engine::RectTransform>();
  const engine::Transform* parent = transform()->parent();
  parentRect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void TextFloaterWorldPos::LateUpdate() {
  const engine::Camera* camera = mainCamera.Get();
  if (camera == nullptr) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(startPos);
  engine::Transform* t = transform();
  // Screen pixels serve as the world position here, with the floater's own depth kept. This must
  // precede the read of the local position, which the clamping below corrects in the parent's
  // space.
  t->SetPosition({screen.x, screen.y, t->position().z});
  engine::RectTransform* own = ownRect.Get();
  engine::RectTransform* parent = parentRect.Get();
  if (!stayOnScreen || own == nullptr || parent == nullptr) return;
  const engine::Rect mine = own->rect(), area = parent->rect();
  engine::Vector3 local = t->localPosition();
  // The lower bound is tested first, as a rectangle larger than its parent
  // is better kept on its lower-left side.
  auto keep = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
  // With a parent spanning -500 to 500 and a floater spanning -100 to 100 about its pivot, x stays
  // within -400 to 400.
  local.x = keep(local.x, area.xMin() - mine.xMin(), area.xMax() - mine.xMax());
  local.y = keep(local.y, area.yMin() - mine.yMin(), area.yMax() - mine.yMax());
  t->SetLocalPosition(local);
}

}  // namespace flipride
