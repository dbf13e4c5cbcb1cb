/*
 * Builds the run assets, road edges and bikes for player tests, all in code. RunAssets ties its
 * states together by raw pointers, and Build wires those same states into the bike's parts, so the
 * assets must outlive the bikes built on them. Roads and bikes are put together inactive and
 * switched on last, which lets their components wake with everything already set.
 */
#include "gameplay/player/BikeRig.h"

#include "engine/physics/EdgeCollider2D.h"
#include "gameplay/track/TrackRideMode.h"

namespace flipride {

RunAssets::RunAssets()
    : runState(std::make_unique<RunState>()),
      endState(std::make_unique<RunEndState>()),
      startState(std::make_unique<RunStartState>()),
      playerState(std::make_unique<PlayerState>()) {
  runState->runEndState = endState.get();
  runState->runStartState = startState.get();
  runState->playerState = playerState.get();
}

void RunAssets::StartRun() {
  runState->SetNewMode(std::make_shared<TrackRideMode>());
  runState->StartRun();
}

engine::GameObject* MakeRoad(engine::Vector2 from, engine::Vector2 to, RoadPieceType type, int layer) {
  engine::GameObject* go = engine::GameObject::Create("Road");
  go->SetActive(false);
  go->SetLayer(layer);
  go->AddComponent<engine::EdgeCollider2D>()->SetPoints({from, to});
  go->AddComponent<RoadPiece>()->SetType(type);
  go->SetActive(true);
  return go;
}

BikeRig::Parts BikeRig::Build(RunAssets& run, engine::Vector2 position, const std::function<void(Parts&)>& configure) {
  Parts p;
  p.root = engine::GameObject::Create("Bike");
  p.root->SetActive(false);
  p.root->SetLayer(kBikeLayer);
  p.root->transform()->SetPosition(engine::Vector3{position.x, position.y, 0.0f});
  p.rb = p.root->AddComponent<engine::Rigidbody2D>();
  // Automatic mass goes off first, so that the 1.0 set next is the mass in force.
  p.rb->SetUseAutoMass(false);
  p.rb->SetMass(1.0f);
  p.rb->SetDrag(0.0f);
  p.rb->SetAngularDrag(0.0f);
  p.player = p.root->AddComponent<Player>();
  p.input = p.root->AddComponent<PlayerInput>();
  p.movement = p.root->AddComponent<PlayerMovement>();
  p.checker = p.root->AddComponent<PlayerCollisionChecker>();
  p.stunt = p.root->AddComponent<PlayerStuntChecker>();

  // Offsets are local to the bike, so the grounders move and turn with it. They look for road
  // alone; obstacles are on another layer.
  auto grounder = [&](const char* name, engine::Vector2 at, float distance) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->transform()->SetParent(p.root->transform(), false);
    g->transform()->SetLocalPosition(engine::Vector3{at.x, at.y, 0.0f});
    Grounder* gr = g->AddComponent<Grounder>();
    gr->groundLayer = kRoadMask;
    gr->visibleGroundLayer = kRoadMask;
    gr->groundCheckDistance = distance;
    return gr;
  };
  // Front and back sit half a unit either side of the centre and reach 0.5; the bottom one sits at
  // the centre and reaches just 0.1.
  p.front = grounder("FrontGrounder", {0.5f, 0.0f}, 0.5f);
  p.back = grounder("BackGrounder", {-0.5f, 0.0f}, 0.5f);
  p.bottom = grounder("BottomGrounder", {0.0f, 0.0f}, 0.1f);

  p.player->state = run.playerState.get();
  p.player->runState = run.runState.get();
  p.player->movement = p.movement;
  p.player->collisionChecker = p.checker;
  p.player->stuntChecker = p.stunt;
  p.player->input = p.input;
  p.player->rigidbody = p.rb;
  p.input->runState = run.runState.get();
  p.movement->state = run.playerState.get();
  p.movement->runState = run.runState.get();
  p.movement->rb = p.rb;
  // Together with the body's own zero drags, this keeps speeds free of damping both on the ground
  // and in the air.
  p.movement->groundedLinearDrag = 0.0f;
  p.movement->groundedAngularDrag = 0.0f;
  p.movement->airLinearDrag = 0.0f;
  p.movement->airAngularDrag = 0.0f;
  p.checker->movement = p.movement;
  p.checker->groundLayer = kRoadMask;
  p.checker->obstacleLayer = kObstacleMask;
  p.checker->frontGrounder = p.front;
  p.checker->backGrounder = p.back;
  p.checker->bottomGrounder = p.bottom;
  p.stunt->runState = run.runState.get();
  p.stunt->frontGrounder = p.front;
  p.stunt->backGrounder = p.back;
  // Runs after the default wiring, so it can override it, and before activation, so the parts wake
  // with the changes.
  if (configure) configure(p);
  p.root->SetActive(true);
  return p;
}

}  // namespace flipride
