/*
 * Enters the bike's types and the track parts into the type registry, pairing each class with a
 * string equal to its class name. The work is one flat list of calls with no branches, and nothing
 * is kept here afterwards.
 */
#include "gameplay/player/RegisterPlayerTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "gameplay/player/BasicLandingEffect.h"
#include "gameplay/player/BikeAutoplay.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/player/Grounder.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerCollisionChecker.h"
#include "gameplay/player/PlayerInput.h"
#include "gameplay/player/PlayerMagnetismChecker.h"
#include "gameplay/player/PlayerMovement.h"
#include "gameplay/player/PlayerSnapToGroundOnSpawn.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/player/PlayerStuntChecker.h"
#include "gameplay/player/WheelCollisionPropagate.h"
#include "gameplay/track/Chunk.h"
#include "gameplay/track/ColliderSwitchTrigger.h"
#include "gameplay/track/EdgeColliderStretcher.h"
#include "gameplay/track/FakeFloor.h"
#include "gameplay/track/FollowCamera.h"
#include "gameplay/track/GravityModifiable.h"
#include "gameplay/track/RoadPiece.h"
#include "gameplay/track/TestTrackHost.h"

namespace flipride {

// The registry belongs to the caller and is only added to. Each type and each name appears once in
// the list; a new entry needs its header included above as well as its own line here, with a name
// no other entry uses.
void RegisterPlayerTypes(engine::TypeRegistry& types) {
  // The one asset in the list: PlayerState derives from engine::Asset and is shared, while the
  // rest are registered as components, which live on game objects.
  types.RegisterAsset<PlayerState>("PlayerState");
  types.RegisterComponent<Player>("Player");
  types.RegisterComponent<PlayerInput>("PlayerInput");
  types.RegisterComponent<PlayerMovement>("PlayerMovement");
  types.RegisterComponent<Grounder>("Grounder");
  types.RegisterComponent<PlayerCollisionChecker>("PlayerCollisionChecker");
  types.RegisterComponent<WheelCollisionPropagate>("WheelCollisionPropagate");
  types.RegisterComponent<PlayerSnapToGroundOnSpawn>("PlayerSnapToGroundOnSpawn");
  types.RegisterComponent<PlayerStuntChecker>("PlayerStuntChecker");
  types.RegisterComponent<PlayerMagnetismChecker>("PlayerMagnetismChecker");
  types.RegisterComponent<BasicLandingEffect>("BasicLandingEffect");
  types.RegisterComponent<PerfectLandingEffect>("PerfectLandingEffect");
  types.RegisterComponent<BikeAutoplay>("BikeAutoplay");

  // Track parts from here on; they go through the same component call as the bike's own parts.
  types.RegisterComponent<RoadPiece>("RoadPiece");
  types.RegisterComponent<Chunk>("Chunk");
  types.RegisterComponent<FakeFloor>("FakeFloor");
  types.RegisterComponent<EdgeColliderStretcher>("EdgeColliderStretcher");
  types.RegisterComponent<GravityModifiable>("GravityModifiable");
  types.RegisterComponent<ColliderSwitchTrigger>("ColliderSwitchTrigger");
  types.RegisterComponent<TestTrackHost>("TestTrackHost");
  types.RegisterComponent<FollowCamera>("FollowCamera");
}

}  // namespace flipride
