#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackStep.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "gameplay/track/RoadPieceType.h"

namespace engine {
class GameObject;
class JsonReadContext;
}  // namespace engine

namespace flipride {

class RoadPiece;

// One piece of road: a line through its points, ridden left to right.
// Falling and animated pieces get a kinematic body; animated ones play
// `animation` (feedback steps whose body `target`, when not given, is the
// piece's own). Glass pieces of the same `glassGroup` (0 or more) shatter
// together.
struct ChunkRoadPiece {
  RoadPieceType pieceType = RoadPieceType::Static;
  RoadPieceActivationType activation = RoadPieceActivationType::OnTrigger;
  bool nonLethal = false;
  float friction = 1.0f;
  std::vector<engine::Vector2> points;
  float gravityDelay = 0.0f;
  bool animateOnce = false;
  float animationResetDelay = 2.5f;
  std::vector<std::unique_ptr<engine::FeedbackStep>> animation;
  int glassGroup = -1;

  ChunkRoadPiece() = default;
  ChunkRoadPiece(const ChunkRoadPiece& other)
      : pieceType(other.pieceType),
        activation(other.activation),
        nonLethal(other.nonLethal),
        friction(other.friction),
        points(other.points),
        gravityDelay(other.gravityDelay),
        animateOnce(other.animateOnce),
        animationResetDelay(other.animationResetDelay),
        animation(engine::CloneFeedbackSteps(other.animation)),
        glassGroup(other.glassGroup) {}
  ChunkRoadPiece(ChunkRoadPiece&&) = default;
  ChunkRoadPiece& operator=(ChunkRoadPiece&&) = default;

  template <class V>
  void Fields(V& v) {
    v("pieceType", pieceType);
    v("activation", activation);
    v("nonLethal", nonLethal);
    v("friction", friction);
    v("points", points);
    v("gravityDelay", gravityDelay, engine::FieldFlags::NonNegative);
    v("animateOnce", animateOnce);
    v("animationResetDelay", animationResetDelay);
    v("animation", animation);
    v("glassGroup", glassGroup);
  }
};

// A feedback trigger: a trigger box that sets off the road pieces it names
// (by their index in `road`).
struct ChunkPieceTrigger {
  engine::Vector2 position;
  engine::Vector2 size{1.0f, 10.0f};
  std::vector<int> pieces;

  template <class V>
  void Fields(V& v) {
    v("position", position);
    v("size", size);
    v("pieces", pieces);
  }
};

// A lethal box (spikes, a wall) centred on its position.
struct ChunkObstacle {
  engine::Vector2 position;
  engine::Vector2 size{1.0f, 1.0f};
  float rotation = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("position", position);
    v("size", size);
    v("rotation", rotation);
  }
};

// The compact, hand-written form of a chunk. It sits on the chunk's root
// next to its TrovikChunk and builds the children from a short description:
//
//   { "type": "Prefab", "name": "W0_Hill",
//     "root": { "name": "W0_Hill", "components": [
//       { "type": "TrovikChunk", "chunkType": "Normal", "difficulty": 2 },
//       { "type": "ChunkLayout",
//         "road": [ { "points": [[0, 0], [20, 0], [30, 3], [40, 0], [60, 0]] },
//                   { "pieceType": "Magnetic", "points": [[60, 0], [80, 0]] } ],
//         "obstacles": [ { "position": [45, 0.5], "size": [1, 1] } ],
//         "gems": [ [[10, 1.5], [12, 1.5], [14, 1.5]] ] } ] } }
//
// - road: pieces in riding order; each piece starts where the one before it
//   ends, and the last point is at the height of the first, so the start
//   marker (first point) and the end marker (last point) are level and the
//   chunks join. Each piece becomes a child "Road <i>" on layer 6 with a
//   one-sided EdgeCollider2D (its seams joined to the neighbours) and a
//   RoadPiece of `pieceType` whose length is the line's length, drawn by a
//   RoadRenderer as a band below the line. Pieces that fall or move carry a kinematic
//   Rigidbody2D; animated pieces a FeedbackPlayer with their `animation`.
//   Glass pieces of one `glassGroup` are linked by a GlassRoadLinker.
// - triggers: children "Trigger <i>" with a trigger box and a FeedbackTrigger
//   aimed at the named pieces.
// - obstacles: children "Obstacle <i>" on layer 7 with a BoxCollider2D,
//   drawn as a spiked block.
// - gems: point lines, each a child "Gems <i>" with a CurrencySpawner.
// Points are in the chunk's own space. A description that breaks a rule is
// a load error naming the file and the field.
//
// The layout is built once: on the template when a chunk collection that
// lists it is loaded (so the template answers for its markers and gem
// places), else on the first instance.
class ChunkLayout : public engine::Component {
 public:
  static constexpr int kRoadLayer = 6;
  static constexpr int kObstacleLayer = 7;

  std::vector<ChunkRoadPiece> road;
  std::vector<ChunkObstacle> obstacles;
  std::vector<std::vector<engine::Vector2>> gems;
  std::vector<ChunkPieceTrigger> triggers;

  template <class V>
  void Fields(V& v) {
    v("road", road);
    v("obstacles", obstacles);
    v("gems", gems);
    v("triggers", triggers);
    v("built", built_, engine::FieldFlags::NoConfig);
    if constexpr (requires { v.context().Error(v.path(), ""); }) ReportFirstFault(v.context(), v.path());
  }

  void Awake() override { Build(); }
  // Adds the children and points the chunk's markers and spawners at them.
  void Build();
  bool IsBuilt() const { return built_; }
  // Builds the layout of the chunk rooted at `root`, when it has one.
  static void BuildOn(engine::GameObject& root);

  // The first rule the description breaks, as "field.path: message"
  // relative to the component; empty when it keeps them all.
  std::string FirstFault() const;

 private:
  void ReportFirstFault(engine::JsonReadContext& context, const std::string& path) const;
  engine::GameObject* AddChild(const std::string& childName, int layer, engine::Vector2 position);
  void BuildRoad(std::size_t index);
  void AddPieceBody(engine::GameObject& child, const ChunkRoadPiece& piece, RoadPiece& roadPiece);
  void LinkGlassGroups();
  void BuildTrigger(std::size_t index);

  std::vector<engine::Ref<RoadPiece>> pieces_;

  bool built_ = false;
};

}  // namespace flipride
