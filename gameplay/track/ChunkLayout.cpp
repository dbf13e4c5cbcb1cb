/*
 * Checks a compact chunk description and turns it into child objects under the chunk's root.
 * FirstFault guards everything: loading reports its message, and Build does nothing unless it is
 * empty, so the building steps index points and pieces without checks of their own. Build makes
 * the road first, because glass groups and triggers refer to the pieces it collects in pieces_.
 * Children are created inactive, wired to each other and to the TrovikChunk, and woken together at
 * the end.
 */
#include "gameplay/track/ChunkLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/asset/JsonFieldReader.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RoadRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/track/CurrencySpawner.h"
#include "gameplay/track/FeedbackTrigger.h"
#include "gameplay/track/GlassRoadLinker.h"
#include "gameplay/track/RoadPiece.h"
#include "gameplay/track/TrovikChunk.h"
#include "gameplay/track/feedback/BaseRoadFeedback.h"

namespace flipride {

namespace {

// How far apart the seam of two pieces may be.
constexpr float kSeamTolerance = 1e-4f;
// The sorting layer of the road and of the obstacles on it.
constexpr const char* kRoadSortingLayer = "Road";
// Spikes on an obstacle: about this wide, in world units.
constexpr float kSpikeWidth = 0.5f;
constexpr engine::Color kObstacleColor{0.96f, 0.22f, 0.32f, 1.0f};

std::string PointText(engine::Vector2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// Spelled like the field's path in the file, since the text before the first ": " of a fault
// becomes the reported path.
std::string RoadPath(std::size_t piece) { return "road[" + std::to_string(piece) + "]"; }

// A block of `size` with a row of spikes along its top, centred on 0.
std::vector<engine::Vector2> SpikedBlock(engine::Vector2 size) {
  // For size (1, 1) this gives 2 spikes, each 0.5 wide, and a base at y 0.05: 0.5 minus the
  // smaller of 0.5 (half the height) and 0.45 (0.9 of a spike's width). A narrow block still gets
  // one spike, and spikes take up at most half the height.
  const engine::Vector2 h = size * 0.5f;
  const int spikes = std::max(1, static_cast<int>(std::lround(size.x / kSpikeWidth)));
  const float step = size.x / static_cast<float>(spikes);
  const float base = h.y - std::min(size.y * 0.5f, step * 0.9f);
  std::vector<engine::Vector2> outline{{-h.x, -h.y}, {h.x, -h.y}, {h.x, base}};
  // Runs from right to left, so the outline continues from the right edge and ends at the left one
  // without crossing itself. In the (1, 1) block it adds (0.25, 0.5), (0, 0.05), (-0.25, 0.5) and
  // (-0.5, 0.05).
  for (int i = spikes - 1; i >= 0; --i) {
    outline.emplace_back(-h.x + step * (static_cast<float>(i) + 0.5f), h.y);
    outline.emplace_back(-h.x + step * static_cast<float>(i), base);
  }
  return outline;
}

float LineLength(const std::vector<engine::Vector2>& points) {
  float length = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i) length += engine::Vector2::Distance(points[i - 1], points[i]);
  return length;
}

// Returns the first broken rule of the road, or empty text. The two-point minimum is tested before
// anything reads front(), back() or a neighbour's second point, and BuildRoad relies on it too.
std::string RoadFault(const std::vector<ChunkRoadPiece>& road) {
  if (road.empty()) return "road: a chunk needs at least one road piece";
  for (std::size_t i = 0; i < road.size(); ++i) {
    const std::vector<engine::Vector2>& points = road[i].points;
    if (points.size() < 2) return RoadPath(i) + ".points: a road piece needs at least two points";
    if (LineLength(points) <= 0.0f) return RoadPath(i) + ".points: the points of a road piece all coincide";
    if (i == 0) continue;
    const engine::Vector2 previousEnd = road[i - 1].points.back();
    // Compares with a tolerance, so coordinates that differ only by rounding still count as
    // joined.
    if (engine::Vector2::Distance(previousEnd, points.front()) > kSeamTolerance) {
      return RoadPath(i) + ".points[0]: starts at " + PointText(points.front()) + ", not where " + RoadPath(i - 1) +
             " ends " + PointText(previousEnd);
    }
  }
  // Only the two ends of the whole road must be level; pieces in between may start and end at
  // different heights.
  const engine::Vector2 first = road.front().points.front();
  const engine::Vector2 last = road.back().points.back();
  if (!engine::Mathf::Approximately(first.y, last.y)) {
    return RoadPath(road.size() - 1) + ".points[" + std::to_string(road.back().points.size() - 1) +
           "]: the road ends at height " + std::to_string(last.y) + ", not at its start height " +
           std::to_string(first.y) + " (chunks join level)";
  }
  // Chunks are laid out one after the other to the right.
  if (!(last.x > first.x)) {
    return RoadPath(road.size() - 1) + ".points[" + std::to_string(road.back().points.size() - 1) +
           "]: the road ends at x " + std::to_string(last.x) + ", not right of its start x " + std::to_string(first.x);
  }
  return {};
}

}  // namespace

std::string ChunkLayout::FirstFault() const {
  // The road comes first, so the trigger checks below run against a road that is known to be
  // valid.
  if (std::string fault = RoadFault(road); !fault.empty()) return fault;
  for (std::size_t i = 0; i < obstacles.size(); ++i) {
    if (obstacles[i].size.x <= 0.0f || obstacles[i].size.y <= 0.0f) {
      return "obstacles[" + std::to_string(i) + "].size: both sides must be above 0";
    }
  }
  for (std::size_t i = 0; i < gems.size(); ++i) {
    if (gems[i].empty()) return "gems[" + std::to_string(i) + "]: a gem line needs at least one point";
  }
  for (std::size_t i = 0; i < triggers.size(); ++i) {
    const std::string path = "triggers[" + std::to_string(i) + "]";
    if (triggers[i].size.x <= 0.0f || triggers[i].size.y <= 0.0f) return path + ".size: both sides must be above 0";
    for (std::size_t j = 0; j < triggers[i].pieces.size(); ++j) {
      const int piece = triggers[i].pieces[j];
      // The sign is tested before the cast, as a negative index would turn into a huge unsigned
      // one. With two road pieces, 0 and 1 pass and 2 is refused.
      if (piece < 0 || static_cast<std::size_t>(piece) >= road.size()) {
        return path + ".pieces[" + std::to_string(j) + "]: no road piece " + std::to_string(piece);
      }
    }
  }
  return {};
}

void ChunkLayout::ReportFirstFault(engine::JsonReadContext& context, const std::string& path) const {
  const std::string fault = FirstFault();
  if (fault.empty()) return;
  // Splits "road[1].points[0]: starts at ..." into the field, appended to the component's path,
  // and the message. Each fault text must therefore contain ": ", with none earlier inside the
  // field part.
  const std::size_t colon = fault.find(": ");
  context.Error(path + "." + fault.substr(0, colon), fault.substr(colon + 2));
}

// Does nothing for a root without a layout, so callers may pass any chunk.
void ChunkLayout::BuildOn(engine::GameObject& root) {
  if (auto* layout = root.GetComponent<ChunkLayout>()) layout->Build();
}

// The child is of the same kind as the root: a template under a template, otherwise a live object
// in the root's scene. It is returned inactive, and Build activates it after all the wiring is
// done.
engine::GameObject* ChunkLayout::AddChild(const std::string& childName, int layer, engine::Vector2 position) {
  engine::GameObject* root = gameObject();
  engine::GameObject* child = root->isTemplate() ? engine::GameObject::CreateTemplate(childName)
                                                 : engine::GameObject::Create(childName, root->scene());
  // Configured before it wakes, so its colliders start with their shape.
  child->SetActive(false);
  child->SetLayer(layer);
  child->transform()->SetParent(root->transform(), false);
  child->transform()->SetLocalPosition(engine::Vector3(position));
  return child;
}

// The child sits at the root's origin, so the points serve unchanged as chunk coordinates. Appends
// to pieces_, so calls must go in index order for pieces_[i] to match road[i].
void ChunkLayout::BuildRoad(std::size_t index) {
  const ChunkRoadPiece& piece = road[index];
  engine::GameObject* child = AddChild("Road " + std::to_string(index), kRoadLayer, engine::Vector2(0.0f, 0.0f));
  auto* edge = child->AddComponent<engine::EdgeCollider2D>();
  edge->SetPoints(piece.points);
  edge->SetOneSided(true);
  edge->SetFriction(piece.friction);
  // The neighbour's nearest point beyond the shared seam lets the collider treat the joint as a
  // continuous line, so a bike does not catch on it. With pieces (0,0)..(40,0),(60,0) and
  // (60,0),(80,0), the second gets (40,0) as adjacent start and the first gets (80,0) as adjacent
  // end.
  if (index > 0) {
    const std::vector<engine::Vector2>& before = road[index - 1].points;
    edge->SetUseAdjacentStartPoint(true);
    edge->SetAdjacentStartPoint(before[before.size() - 2]);
  }
  if (index + 1 < road.size()) {
    edge->SetUseAdjacentEndPoint(true);
    edge->SetAdjacentEndPoint(road[index + 1].points[1]);
  }
  auto* band = child->AddComponent<engine::RoadRenderer>();
  band->edge = edge;
  band->SetSortingLayerName(kRoadSortingLayer);
  band->BuildBand();
  auto* roadPiece = child->AddComponent<RoadPiece>();
  roadPiece->SetType(piece.pieceType);
  roadPiece->SetActivation(piece.activation);
  roadPiece->SetNonLethal(piece.nonLethal);
  roadPiece->SetLength(LineLength(piece.points));
  roadPiece->meshRenderer = band;
  roadPiece->meshFilter = band;
  roadPiece->gravityDelay = piece.gravityDelay;
  roadPiece->animateOnce = piece.animateOnce;
  roadPiece->animationResetDelay = piece.animationResetDelay;
  // Asked only after the type is set.
  if (roadPiece->UsesRigidBody()) AddPieceBody(*child, piece, *roadPiece);
  pieces_.emplace_back(roadPiece);
}

void ChunkLayout::AddPieceBody(engine::GameObject& child, const ChunkRoadPiece& piece, RoadPiece& roadPiece) {
  auto* body = child.AddComponent<engine::Rigidbody2D>();
  // Kinematic and without gravity, so the piece stays in place until something moves or releases
  // it.
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  body->SetGravityScale(0.0f);
  roadPiece.rigidBody = body;
  if (!roadPiece.UsesAnimation()) return;
  auto* player = child.AddComponent<engine::FeedbackPlayer>();
  // The player gets its own copies, so filling in targets below leaves the description unchanged.
  player->feedbacks = engine::CloneFeedbackSteps(piece.animation);
  for (const auto& step : player->feedbacks) {
    // Only road feedback steps without a target are pointed at this body; a target given in the
    // description is kept.
    if (auto* moving = dynamic_cast<BaseRoadFeedback*>(step.get()); moving && !moving->target) moving->target = body;
  }
  roadPiece.animationFeedback = player;
}

// Pieces with a negative group or of another type are left out, even if they name a group. Needs
// pieces_ filled by BuildRoad.
void ChunkLayout::LinkGlassGroups() {
  std::map<int, std::vector<engine::Ref<RoadPiece>>> groups;
  for (std::size_t i = 0; i < road.size() && i < pieces_.size(); ++i) {
    if (road[i].glassGroup >= 0 && road[i].pieceType == RoadPieceType::Glass)
      groups[road[i].glassGroup].push_back(pieces_[i]);
  }
  // The map is sorted by group number, so the linker children are created in ascending order,
  // whatever the riding order.
  for (auto& [group, linked] : groups) {
    engine::GameObject* child =
        AddChild("Glass Group " + std::to_string(group), gameObject()->layer(), engine::Vector2(0.0f, 0.0f));
    child->AddComponent<GlassRoadLinker>()->linkedGlassRoads = linked;
  }
}

void ChunkLayout::BuildTrigger(std::size_t index) {
  const ChunkPieceTrigger& t = triggers[index];
  engine::GameObject* child = AddChild("Trigger " + std::to_string(index), gameObject()->layer(), t.position);
  auto* box = child->AddComponent<engine::BoxCollider2D>();
  box->SetSize(t.size);
  box->SetIsTrigger(true);
  auto* trigger = child->AddComponent<FeedbackTrigger>();
  // The indices were range-checked by FirstFault, and the pieces already exist because Build makes
  // the road before the triggers.
  for (const int piece : t.pieces) trigger->targets.emplace_back(pieces_[static_cast<std::size_t>(piece)].Get());
}

void ChunkLayout::Build() {
  // A faulty description leaves the layout unbuilt and adds no children.
  if (built_ || !FirstFault().empty()) return;
  built_ = true;
  // Remembers how many children were there before, so the activation at the end touches only those
  // added here.
  const std::size_t firstChild = transform()->children().size();
  engine::GameObject* start = AddChild("Start", gameObject()->layer(), road.front().points.front());
  engine::GameObject* end = AddChild("End", gameObject()->layer(), road.back().points.back());
  pieces_.clear();
  for (std::size_t i = 0; i < road.size(); ++i) BuildRoad(i);
  LinkGlassGroups();
  for (std::size_t i = 0; i < triggers.size(); ++i) BuildTrigger(i);
  for (std::size_t i = 0; i < obstacles.size(); ++i) {
    engine::GameObject* child = AddChild("Obstacle " + std::to_string(i), kObstacleLayer, obstacles[i].position);
    child->transform()->SetLocalAngle(obstacles[i].rotation);
    child->AddComponent<engine::BoxCollider2D>()->SetSize(obstacles[i].size);
    auto* art = child->AddComponent<engine::ShapeRenderer>();
    art->SetShape(engine::ShapeKind::Polygon);
    art->SetPoints(SpikedBlock(obstacles[i].size));
    art->SetColor(kObstacleColor);
    art->SetSortingLayerName(kRoadSortingLayer);
  }
  // May be null: the children are then built all the same, but no markers, spawners or elements
  // are registered.
  TrovikChunk* chunk = GetComponent<TrovikChunk>();
  for (std::size_t i = 0; i < gems.size(); ++i) {
    engine::GameObject* child =
        AddChild("Gems " + std::to_string(i), gameObject()->layer(), engine::Vector2(0.0f, 0.0f));
    auto* spawner = child->AddComponent<CurrencySpawner>();
    // The spawner's child has no offset, so the gem points stay in the chunk's own space.
    spawner->localSpawnPoints = gems[i];
    if (chunk != nullptr) chunk->currencySpawners.emplace_back(spawner);
  }
  if (chunk != nullptr) {
    for (const engine::Ref<RoadPiece>& piece : pieces_) chunk->chunkElements.emplace_back(piece.Get());
    chunk->chunkStart = start->transform();
    chunk->chunkEnd = end->transform();
    // A layout built on a live chunk comes after the chunk took its colours.
    if (!gameObject()->isTemplate()) chunk->ApplyModeVisuals();
  }
  // Activation waits until here so that a component that wakes finds its siblings built and the
  // chunk's markers set. It follows creation order: markers, road, glass groups, triggers,
  // obstacles, gems.
  for (std::size_t i = firstChild; i < transform()->children().size(); ++i) {
    transform()->children()[i]->gameObject()->SetActive(true);
  }
}

}  // namespace flipride
