/*
 * Tells the engine's type registry the names under which asset and scene files can refer to the
 * game's classes. One function goes through them in turn and gives each class one of three kinds:
 * an asset, a component, or a value that belongs to a base type. The C++ class is the template
 * argument and the text beside it is the name files write, so the class can be renamed while the
 * text stays. Changing the text instead leaves files that use the old name without a match. The
 * function works on the registry it is given and keeps no state.
 */
#include "gameplay/RegisterGameplayTypes.h"

#include "core/collections/GameFeatureSettings.h"
#include "core/collections/SettingsContainer.h"
#include "engine/asset/TypeRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localize.h"
#include "gameplay/boot/GameCoreBehaviour.h"
#include "gameplay/boot/GameInitializer.h"
#include "gameplay/boot/GotoScene.h"
#include "gameplay/boot/LoadNextSceneAfter.h"
#include "gameplay/boot/LoadingBar.h"
#include "gameplay/boot/MenuState.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/boot/ScriptInitializerCore.h"
#include "gameplay/boot/ScriptInitializerGame.h"
#include "gameplay/boot/ScriptInitializerMainMenu.h"
#include "gameplay/boot/SpawnOnCreate.h"
#include "gameplay/camera/CameraOverrideVolume.h"
#include "gameplay/camera/CameraRectAdjuster.h"
#include "gameplay/camera/CameraRig.h"
#include "gameplay/camera/ConstrainedFollowTarget.h"
#include "gameplay/camera/LockCameraY.h"
#include "gameplay/camera/SameXCoordinateAsOther.h"
#include "gameplay/levels/LevelAsset.h"
#include "gameplay/levels/LevelCollection.h"
#include "gameplay/levels/LevelModeSettings.h"
#include "gameplay/levels/LevelService.h"
#include "gameplay/modes/BonusModeExit.h"
#include "gameplay/modes/BonusModeSaveDataHandler.h"
#include "gameplay/modes/BonusModeSettings.h"
#include "gameplay/modes/BonusRideModeUnlocker.h"
#include "gameplay/modes/BoosterManager.h"
#include "gameplay/modes/BoosterSettings.h"
#include "gameplay/modes/EndlessModeChunkProcess.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/modes/EndlessModeSettings.h"
#include "gameplay/modes/GemChunkProcesses.h"
#include "gameplay/modes/StandInPlayButton.h"
#include "gameplay/modes/StandInWorldArrows.h"
#include "gameplay/player/BasicLandingEffect.h"
#include "gameplay/player/BikeAutoplay.h"
#include "gameplay/player/BikeCosmetics.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/player/Grounder.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerCollisionChecker.h"
#include "gameplay/player/PlayerExplosion.h"
#include "gameplay/player/PlayerInput.h"
#include "gameplay/player/PlayerMagnetismChecker.h"
#include "gameplay/player/PlayerMovement.h"
#include "gameplay/player/PlayerSnapToGroundOnSpawn.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/player/PlayerStuntChecker.h"
#include "gameplay/player/PlayerVehicle.h"
#include "gameplay/player/RoadVisualEffects.h"
#include "gameplay/player/TrailEffect.h"
#include "gameplay/player/VehicleAnimations.h"
#include "gameplay/player/WheelCollisionPropagate.h"
#include "gameplay/run/FlowDirectorStatTracker.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunEndState.h"
#include "gameplay/run/RunStartState.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/RunTimer.h"
#include "gameplay/run/RunsTracker.h"
#include "gameplay/run/TimeManager.h"
#include "gameplay/scoring/ComplimentSettings.h"
#include "gameplay/scoring/ComplimentSpawner.h"
#include "gameplay/scoring/CurrencyPickup.h"
#include "gameplay/scoring/CurrencyPool.h"
#include "gameplay/scoring/PickupController.h"
#include "gameplay/scoring/PoolController.h"
#include "gameplay/scoring/PositionalMarker.h"
#include "gameplay/scoring/ScoreManager.h"
#include "gameplay/track/BackgroundChunkManager.h"
#include "gameplay/track/BonusRideChunkCollection.h"
#include "gameplay/track/CannonLauncher.h"
#include "gameplay/track/Chunk.h"
#include "gameplay/track/ChunkCollection.h"
#include "gameplay/track/ChunkDistanceModifier.h"
#include "gameplay/track/ChunkLayout.h"
#include "gameplay/track/ChunkPool.h"
#include "gameplay/track/ColliderSwitchTrigger.h"
#include "gameplay/track/CurrencySpawner.h"
#include "gameplay/track/DynamicChunkElement.h"
#include "gameplay/track/EdgeColliderStretcher.h"
#include "gameplay/track/FakeFloor.h"
#include "gameplay/track/FeedbackTrigger.h"
#include "gameplay/track/FinishlineTrigger.h"
#include "gameplay/track/FlowDirector.h"
#include "gameplay/track/GlassRoadLinker.h"
#include "gameplay/track/GravityModifiable.h"
#include "gameplay/track/GravityModifier.h"
#include "gameplay/track/GravityModifierSwitch.h"
#include "gameplay/track/GravityModifierSwitchVisuals.h"
#include "gameplay/track/GravityModifierVisuals.h"
#include "gameplay/track/JumpPad.h"
#include "gameplay/track/LaserMover.h"
#include "gameplay/track/LaserProjector.h"
#include "gameplay/track/RoadChunkManager.h"
#include "gameplay/track/RoadPiece.h"
#include "gameplay/track/RoadPieceSettings.h"
#include "gameplay/track/SpeedBooster.h"
#include "gameplay/track/TrackRideHost.h"
#include "gameplay/track/TrovikChunk.h"
#include "gameplay/track/feedback/AwaitTriggerFeedback.h"
#include "gameplay/track/feedback/LightingAdjuster.h"
#include "gameplay/track/feedback/MaterialFlickerFeedback.h"
#include "gameplay/track/feedback/ParticlesStop.h"
#include "gameplay/track/feedback/PhysicsPositionFeedback.h"
#include "gameplay/track/feedback/PhysicsRotateFeedback.h"
#include "gameplay/track/feedback/RoadPositionFeedback.h"
#include "gameplay/track/feedback/RoadRotateFeedback.h"
#include "gameplay/track/feedback/RotateAroundFeedback.h"
#include "gameplay/worlds/ModeVisualSettings.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSavedData.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

// Call this before loading an asset or scene that names one of these classes, since a name can be
// resolved only once it is registered. A new class needs its include above and one line here, with
// the call that fits its kind.
void RegisterGameplayTypes(engine::TypeRegistry& types) {
  // The two settings classes live in the ZK namespace, but the registered names leave it out.
  // Nothing in a file tells a ZK class from a flipride one, so a new class should not reuse a
  // name.
  types.RegisterAsset<ZK::GameFeatureSettings>("GameFeatureSettings");
  // GameCoreBehaviour's gameSettings field refers to an object of this type, so a file that
  // describes a core with its settings needs this name too.
  types.RegisterComponent<ZK::SettingsContainer>("SettingsContainer");

  // The running core has to be this class, not merely some other CoreBehaviour, for
  // GameCoreBehaviour::GameSettings to find the settings; with another core class it returns null.
  types.RegisterComponent<GameCoreBehaviour>("GameCoreBehaviour");
  // Its Awake starts the boot routine, so having this component in a scene is what sets the boot
  // going.
  types.RegisterComponent<GameInitializer>("GameInitializer");
  types.RegisterComponent<LoadingBar>("LoadingBar");
  types.RegisterComponent<SpawnOnCreate>("SpawnOnCreate");
  types.RegisterComponent<ScriptInitializerCore>("ScriptInitializerCore");
  types.RegisterComponent<ScriptInitializerGame>("ScriptInitializerGame");
  types.RegisterComponent<ScriptInitializerMainMenu>("ScriptInitializerMainMenu");
  types.RegisterComponent<GotoScene>("GotoScene");
  types.RegisterComponent<LoadNextSceneAfter>("LoadNextSceneAfter");
  types.RegisterAsset<MenuState>("MenuState");
  // An asset, not a component: GameInitializer holds a reference to it and waits on its
  // LoadAppStart near the end of the boot. Without that reference the boot logs an error and skips
  // the load.
  types.RegisterAsset<SceneSwitcher>("SceneSwitcher");

  // Other code follows a run through this asset: AutoplayReporter listens to its start, finish,
  // revive and respawn events and reads the end state and the statistics from it.
  types.RegisterAsset<RunState>("RunState");
  types.RegisterAsset<RunStartState>("RunStartState");
  // RunState also has an accessor called RunEndState(), which gives the object holding the end
  // state and death reason. The text here names the class, not that accessor.
  types.RegisterAsset<RunEndState>("RunEndState");
  types.RegisterAsset<RunTimer>("RunTimer");
  types.RegisterAsset<TimeManager>("TimeManager");
  types.RegisterAsset<RunsTracker>("RunsTracker");
  // The one component of the run group; the classes before it are assets, reached by reference and
  // not by looking on a game object.
  types.RegisterComponent<FlowDirectorStatTracker>("FlowDirectorStatTracker");

  // GameManager::Instance() leads to the road manager and the endless high scores. Readers such as
  // AutoplayReporter check it for null first.
  types.RegisterComponent<GameManager>("GameManager");
  types.RegisterComponent<ScoreManager>("ScoreManager");
  // The endless mode's settings and save handler are both assets, and the bonus mode's pair
  // further down is registered the same way.
  types.RegisterAsset<EndlessModeSettings>("EndlessModeSettings");
  types.RegisterAsset<EndlessModeSaveDataHandler>("EndlessModeSaveDataHandler");
  types.RegisterComponent<StandInPlayButton>("StandInPlayButton");
  types.RegisterComponent<StandInWorldArrows>("StandInWorldArrows");
  types.RegisterAsset<EndlessModeChunkProcess>("EndlessModeChunkProcess");
  // This class and BonusModeChunkProcess have no include named after them, so search by class name
  // to find their declarations.
  types.RegisterAsset<SoftCurrencyChunkProcess>("SoftCurrencyChunkProcess");
  types.RegisterAsset<BonusModeChunkProcess>("BonusModeChunkProcess");
  // BoosterSettings is an asset and BoosterManager a component, so a file keeps the first as data
  // and puts the second on a game object.
  types.RegisterAsset<BoosterSettings>("BoosterSettings");
  types.RegisterComponent<BoosterManager>("BoosterManager");

  // PickupController is an asset, while PoolController further down is a component. The shared
  // ending says nothing about the kind, so check the class before copying a line.
  types.RegisterAsset<PickupController>("PickupController");
  types.RegisterComponent<CurrencyPickup>("CurrencyPickup");
  types.RegisterComponent<CurrencyPool>("CurrencyPool");
  types.RegisterComponent<PoolController>("PoolController");
  types.RegisterComponent<PositionalMarker>("PositionalMarker");

  // All four level classes are assets, LevelService included, so a scene can refer to one but does
  // not carry it as a component.
  types.RegisterAsset<LevelAsset>("LevelAsset");
  types.RegisterAsset<LevelCollection>("LevelCollection");
  types.RegisterAsset<LevelModeSettings>("LevelModeSettings");
  types.RegisterAsset<LevelService>("LevelService");
  types.RegisterAsset<BonusModeSettings>("BonusModeSettings");
  types.RegisterAsset<BonusModeSaveDataHandler>("BonusModeSaveDataHandler");
  types.RegisterComponent<BonusRideModeUnlocker>("BonusRideModeUnlocker");
  types.RegisterComponent<BonusModeExit>("BonusModeExit");

  types.RegisterAsset<ModeVisualSettings>("ModeVisualSettings");
  types.RegisterAsset<WorldSettings>("WorldSettings");
  types.RegisterAsset<WorldSavedData>("WorldSavedData");
  // The only component of the world group; the three classes before it are assets.
  types.RegisterComponent<WorldManager>("WorldManager");

  // This group holds three assets, PlayerState, BikeCosmetics and ComplimentSettings; every other
  // class in it is a component.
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
  // Unlike BasicLandingEffect, this class has no include of its own name and comes in through
  // another header. Removing an include that looks unneeded can therefore break a line here.
  types.RegisterComponent<PerfectLandingEffect>("PerfectLandingEffect");
  types.RegisterComponent<BikeAutoplay>("BikeAutoplay");
  types.RegisterAsset<BikeCosmetics>("BikeCosmetics");
  types.RegisterComponent<PlayerVehicle>("PlayerVehicle");
  // The include is VehicleAnimations.h, but the names are those of the two classes, for air and
  // for speed. Plain VehicleAnimations is not registered here.
  types.RegisterComponent<VehicleAirAnimations>("VehicleAirAnimations");
  types.RegisterComponent<VehicleSpeedAnimations>("VehicleSpeedAnimations");
  // JumpPadEffect stands with the player classes and JumpPad with the track classes below; they
  // are two classes, and a file that names one does not thereby name the other.
  types.RegisterComponent<JumpPadEffect>("JumpPadEffect");
  types.RegisterComponent<TrailEffect>("TrailEffect");
  types.RegisterComponent<PlayerExplosion>("PlayerExplosion");
  types.RegisterComponent<PlayerExplosionPart>("PlayerExplosionPart");
  types.RegisterComponent<ExplosionScatter>("ExplosionScatter");
  // MagneticRoadEffect and the two glass road effects after it have no include named after them
  // either.
  types.RegisterComponent<MagneticRoadEffect>("MagneticRoadEffect");
  types.RegisterComponent<GlassRoadShatterEffect>("GlassRoadShatterEffect");
  types.RegisterComponent<GlassRoadEffect>("GlassRoadEffect");
  // MoveScript and RotateScript are very general names. Since files see no namespace, another
  // class with either name would need a different registered text.
  types.RegisterComponent<MoveScript>("MoveScript");
  types.RegisterComponent<RotateScript>("RotateScript");
  // The scoring classes are spread over the groups: ScoreManager stands with the modes, the
  // pickups have a group of their own, and these two follow the player. Look for an existing line
  // before adding one.
  types.RegisterAsset<ComplimentSettings>("ComplimentSettings");
  types.RegisterComponent<ComplimentSpawner>("ComplimentSpawner");

  // The road piece is a component while RoadPieceSettings is an asset, so several pieces can refer
  // to the same settings.
  types.RegisterComponent<RoadPiece>("RoadPiece");
  types.RegisterComponent<GlassRoadLinker>("GlassRoadLinker");
  types.RegisterAsset<RoadPieceSettings>("RoadPieceSettings");
  // The nine classes from here to ParticlesStop are values, neither assets nor components. The
  // second template argument is the base they are registered under, so each can be named where a
  // feedback step is expected. A new step needs the same base.
  types.RegisterValue<RoadPositionFeedback, engine::FeedbackStep>("RoadPositionFeedback");
  types.RegisterValue<RoadRotateFeedback, engine::FeedbackStep>("RoadRotateFeedback");
  types.RegisterValue<AwaitTriggerFeedback, engine::FeedbackStep>("AwaitTriggerFeedback");
  types.RegisterValue<PhysicsPositionFeedback, engine::FeedbackStep>("PhysicsPositionFeedback");
  types.RegisterValue<PhysicsRotateFeedback, engine::FeedbackStep>("PhysicsRotateFeedback");
  types.RegisterValue<RotateAroundFeedback, engine::FeedbackStep>("RotateAroundFeedback");
  // LightingAdjuster and ParticlesStop lack the Feedback ending but are steps like the others, so
  // a search by that ending misses them.
  types.RegisterValue<LightingAdjuster, engine::FeedbackStep>("LightingAdjuster");
  types.RegisterValue<MaterialFlickerFeedback, engine::FeedbackStep>("MaterialFlickerFeedback");
  types.RegisterValue<ParticlesStop, engine::FeedbackStep>("ParticlesStop");
  // Chunk and TrovikChunk are separate entries; the text in the file decides which of the two
  // classes it gets.
  types.RegisterComponent<Chunk>("Chunk");
  types.RegisterComponent<TrovikChunk>("TrovikChunk");
  types.RegisterComponent<ChunkLayout>("ChunkLayout");
  types.RegisterComponent<CurrencySpawner>("CurrencySpawner");
  types.RegisterComponent<ChunkDistanceModifier>("ChunkDistanceModifier");
  types.RegisterComponent<DynamicChunkElement>("DynamicChunkElement");
  types.RegisterComponent<FeedbackTrigger>("FeedbackTrigger");
  // The two collections are separate assets, so a file must say BonusRideChunkCollection to get
  // that class and not the plain one.
  types.RegisterAsset<ChunkCollection>("ChunkCollection");
  types.RegisterAsset<BonusRideChunkCollection>("BonusRideChunkCollection");
  // The name registered is that of the configuration asset; this function gives no name to
  // FlowDirector itself.
  types.RegisterAsset<FlowDirectorConfig>("FlowDirectorConfig");
  types.RegisterComponent<ChunkPool>("ChunkPool");
  // GameManager hands this component out through an accessor that is also called RoadChunkManager.
  // AutoplayReporter relies on its chunk list keeping a place for each removed chunk, where
  // GetChunkByIndex gives null.
  types.RegisterComponent<RoadChunkManager>("RoadChunkManager");
  types.RegisterComponent<BackgroundChunkManager>("BackgroundChunkManager");
  types.RegisterComponent<FakeFloor>("FakeFloor");
  types.RegisterComponent<EdgeColliderStretcher>("EdgeColliderStretcher");
  types.RegisterComponent<GravityModifiable>("GravityModifiable");
  // The self-updating form has its own entry, so a file chooses between the two by type name.
  types.RegisterComponent<GravityModifiableSelfUpdate>("GravityModifiableSelfUpdate");
  types.RegisterComponent<GravityModifier>("GravityModifier");
  types.RegisterComponent<GravityModifierVisuals>("GravityModifierVisuals");
  types.RegisterComponent<GravityModifierSwitch>("GravityModifierSwitch");
  types.RegisterComponent<GravityModifierSwitchVisuals>("GravityModifierSwitchVisuals");
  types.RegisterComponent<JumpPad>("JumpPad");
  types.RegisterComponent<SpeedBooster>("SpeedBooster");
  types.RegisterComponent<CannonLauncher>("CannonLauncher");
  types.RegisterComponent<SetCannonColorOverLifetime>("SetCannonColorOverLifetime");
  types.RegisterComponent<FinishlineTrigger>("FinishlineTrigger");
  types.RegisterComponent<FinishlineEffect>("FinishlineEffect");
  // The include is LaserProjector.h, but the names are the dynamic and the static projector; plain
  // LaserProjector is not registered here.
  types.RegisterComponent<DynamicLaserProjector>("DynamicLaserProjector");
  types.RegisterComponent<StaticLaserProjector>("StaticLaserProjector");
  types.RegisterComponent<LaserMover>("LaserMover");
  types.RegisterComponent<ColliderSwitchTrigger>("ColliderSwitchTrigger");
  types.RegisterComponent<TrackRideHost>("TrackRideHost");

  // All six camera classes are components, so a scene carries them on its objects and no camera
  // asset is named here.
  types.RegisterComponent<CameraRig>("CameraRig");
  types.RegisterComponent<CameraOverrideVolume>("CameraOverrideVolume");
  types.RegisterComponent<ConstrainedFollowTarget>("ConstrainedFollowTarget");
  types.RegisterComponent<LockCameraY>("LockCameraY");
  types.RegisterComponent<SameXCoordinateAsOther>("SameXCoordinateAsOther");
  types.RegisterComponent<CameraRectAdjuster>("CameraRectAdjuster");
}

}  // namespace flipride
