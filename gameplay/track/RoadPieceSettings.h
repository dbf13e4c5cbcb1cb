#pragma once

#include "core/util/SingletonInstance.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "gameplay/player/PlayerAudio.h"

namespace engine {
class GameObject;
}

namespace flipride {

// Shared values of glass road.
struct GlassRoadSettings {
  float maxGlassSurvivalAngle = 20.0f;
  float breakImpactVelocityMultiplier = 0.8f;
  float breakImpactAngularVelocityMultiplier = 0.8f;
  // Created where a piece shatters (a component of it implementing
  // IGlassShatterEffect is set up with the piece's renderer and length).
  engine::Ref<engine::GameObject> breakParticleTemplate;
  // Played when a piece shatters by its own hit.
  AudioSampleID breakSound = AudioSampleID::GlassRoad_Shatter;

  template <class V>
  void Fields(V& v) {
    v("maxGlassSurvivalAngle", maxGlassSurvivalAngle);
    v("breakImpactVelocityMultiplier", breakImpactVelocityMultiplier);
    v("breakImpactAngularVelocityMultiplier", breakImpactAngularVelocityMultiplier);
    v("breakParticleTemplate", breakParticleTemplate);
    v("breakSound", breakSound);
  }
};

// The road pieces' shared settings: the magnetic pieces' effect and the
// glass. Pieces and the bike's collision checker read them through the
// settings root (SettingsContainer's `roadPieceSettings`); Instance is the
// asset loaded first, for scenes without a settings root.
class RoadPieceSettings : public engine::Asset, public ZK::SingletonInstance<RoadPieceSettings> {
 public:
  // Created as a child of each magnetic piece (a component of it
  // implementing IMagneticRoadEffect is set up for the piece).
  engine::Ref<engine::GameObject> magneticEffect;
  GlassRoadSettings glassRoadSettings;

  template <class V>
  void Fields(V& v) {
    v("magneticEffect", magneticEffect);
    v("glassRoadSettings", glassRoadSettings);
  }

  ~RoadPieceSettings() override { ReleaseInstance(this); }
  void OnLoaded() override { ClaimInstance(this); }

  // The settings root's road-piece settings, else Instance; null when
  // neither exists.
  static const RoadPieceSettings* Current();
  // The current glass settings, or the defaults when there are none.
  static const GlassRoadSettings& Glass();
};

}  // namespace flipride
