#pragma once

#include <cstdint>
#include <string>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "gameplay/run/RunSceneParts.h"

namespace flipride {

class PlayerState;
class RoadChunkManager;
class RunState;

// A distance marker on an endless road (the best distance, the previous
// run's). It waits until the bike is near and the road is built up to it,
// settles on the road's height (or, over a gap, follows the bike's height
// until the bike passes), and removes itself once the bike is
// `activeDistanceFromPlayer` past it.
class PositionalMarker : public engine::Component, public IPositionalMarker {
 public:
  // Reaches the road chunk manager through its game manager.
  engine::Ref<flipride::RunState> runState;
  // The label: a component implementing ILocalizedText3D, which shows the
  // term's translation.
  engine::Ref<engine::Component> localize;
  engine::Ref<flipride::PlayerState> player;
  float activeDistanceFromPlayer = 20.0f;
  float minimalXPositionToShow = 10.0f;
  // Layer mask of the road for the height search (64: layer 6).
  int roadLayers = 64;
  float raycastDistanceUpward = 50.0f;
  float raycastRelativeHeight = -15.0f;
  float ySpacing = 1.0f;
  // Holds the label; raised by `ySpacing` per marker placed before.
  engine::Ref<engine::Transform> container;
  engine::Ref<engine::Transform> trans;
  bool didPosition = false;
  bool didRaycast = false;

  template <class V>
  void Fields(V& v) {
    constexpr auto runtime = engine::FieldFlags::NoConfig | engine::FieldFlags::NoCopy;
    v("runState", runState);
    v("localize", localize);
    v("player", player, runtime);
    v("activeDistanceFromPlayer", activeDistanceFromPlayer);
    v("minimalXPositionToShow", minimalXPositionToShow);
    v("roadLayers", roadLayers);
    v("raycastDistanceUpward", raycastDistanceUpward, engine::FieldFlags::NonNegative);
    v("raycastRelativeHeight", raycastRelativeHeight);
    v("ySpacing", ySpacing);
    v("container", container);
    v("trans", trans, runtime);
    v("didPosition", didPosition, runtime);
    v("didRaycast", didRaycast, runtime);
  }

  // At `positionX` (world x), with `stepY` markers placed before it in
  // this run; a marker at or before `minimalXPositionToShow` switches
  // itself off.
  void SetPositionalMarker(PlayerState* state, float positionX, std::int32_t stepY, const std::string& term) override;
  void Update() override;
  void RemapReferences(const engine::CloneContext& context) override;
  // The road chunk manager of the run state's game manager; null without one.
  RoadChunkManager* ChunkManager() const;

 private:
  // The road is built up to `x`; false without a road.
  bool RoadReaches(float x) const;
  void SearchHeight(engine::Vector3 bike);
  void SetLabel(const std::string& term);
};

}  // namespace flipride
