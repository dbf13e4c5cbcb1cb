#pragma once

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class FeedbackPlayer;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace flipride {

class ModeVisualSettings;
class RoadPiece;
class RunState;

// A landing effect of the bike: its feedback player (particles, a
// vibration) played when the effect is, while the run is running.
class LandingEffectBase : public engine::Component {
 public:
  engine::Ref<RunState> runState;
  engine::Ref<engine::FeedbackPlayer> feedback;
  bool isNonStaticPiece = false;

  // Switches the effect's vibration off for good (the bike died).
  void DisableHaptic();
  void RemapReferences(const engine::CloneContext& context) override;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("feedback", feedback);
  }

 protected:
  bool Running() const;
  void PlayFeedback();
};

// The landing of one wheel: sparks, an impact and a flash in the colours of
// the kind of piece it lands on (moving or magnetic pieces in the dynamic
// road colours, static ones in the static colours).
class BasicLandingEffect : public LandingEffectBase {
 public:
  engine::Ref<engine::ParticleSystem> sparks;
  engine::Ref<engine::ParticleSystem> impact;
  engine::Ref<engine::ParticleSystem> flash;

  // The wheel's grounder: this wheel landed on `piece`. Plays only while the
  // run is running and a piece is given.
  void Play(RoadPiece* piece);
  // The effect's colours from a visual settings asset (skipped without one).
  void SetVisuals(const ModeVisualSettings* settings);

  // Calls received from the grounder, played or not, and the last piece.
  int playCount() const { return playCount_; }
  RoadPiece* lastPiece() const { return lastPiece_; }
  int playedCount() const { return played_; }

  template <class V>
  void Fields(V& v) {
    LandingEffectBase::Fields(v);
    v("sparks", sparks);
    v("impact", impact);
    v("flash", flash);
  }

 private:
  int playCount_ = 0;
  int played_ = 0;
  RoadPiece* lastPiece_ = nullptr;  // only compared, never dereferenced
};

// The effect of a perfect landing with flips: the equipped landing card's
// particles, played through the effect's particle step.
class PerfectLandingEffect : public LandingEffectBase {
 public:
  // Replaces the landing particles with a copy of `particleTemplate` under
  // the effect (the old ones are destroyed).
  void SetEffect(const engine::GameObject* particleTemplate);
  // Plays the effect while the run is running.
  void Play();
  // The collection's preview: plays the particles whatever the run.
  void PlayLandingParticle();
  engine::ParticleSystem* BoundParticles() const;

  int playCount() const { return playCount_; }

  template <class V>
  void Fields(V& v) {
    LandingEffectBase::Fields(v);
  }

 private:
  int playCount_ = 0;
};

}  // namespace flipride
