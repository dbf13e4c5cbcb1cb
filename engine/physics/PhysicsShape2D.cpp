/*
 * Turns a shape description into Box2D fixtures on a body and keeps the two in step. BuildPieces
 * checks the description and places it in body space as plain Piece records; Build then either
 * writes these into the existing fixtures or destroys those and creates new ones. Setters for
 * geometry and material store the accepted value in the description first, then push it to the
 * fixtures or rebuild. Fixtures point back to their shape through user data, which is how Owns
 * recognises them. Building needs a live body and an unlocked world.
 */
#include "engine/physics/PhysicsShape2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsLog.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

using physics2d::Finite;
using physics2d::FromB2;
using physics2d::kDegToRad;
using physics2d::ToB2;

namespace {

// Smallest half extent or radius handed to Box2D.
constexpr float kMinExtent = 0.5f * b2_linearSlop;
// An object scaled below this (to nothing, as a vanishing animation does)
// takes its shapes out of the world: no pieces, and no fault to report.
constexpr float kMinPlacementScale = 1e-3f;
constexpr float kMinPieceArea = 1e-6f;

const char* TypeName(ShapeType2D t) {
  switch (t) {
    case ShapeType2D::Box:
      return "Box";
    case ShapeType2D::Circle:
      return "Circle";
    case ShapeType2D::Polygon:
      return "Polygon";
    case ShapeType2D::Edge:
      return "Edge";
  }
  return "Shape";
}

// One future fixture in body space; `type` tells which of the members below counts. Chains are
// kept as points because b2ChainShape owns its vertex memory and must not be copied by assignment,
// while circles and polygons are plain values.
struct Piece {
  b2Shape::Type type = b2Shape::e_polygon;
  b2CircleShape circle;
  b2PolygonShape polygon;
  std::vector<b2Vec2> chain;
  b2Vec2 prev{0.0f, 0.0f}, next{0.0f, 0.0f};
  float chainRadius = b2_polygonRadius;
};

// Maps shape-local points to body space: add the offset, scale, rotate, then translate. With
// offset (1, 0), scale (2, 1), angle 90 and position (5, 5), the local origin becomes (2, 0),
// turns to (0, 2) and lands on (5, 7).
class Placer {
 public:
  explicit Placer(const ShapeDef2D& d) : p_(d.placement), offset_(d.offset), rot_(d.placement.angle * kDegToRad) {}
  b2Vec2 operator()(Vector2 local) const {
    b2Vec2 q((local.x + offset_.x) * p_.scale.x, (local.y + offset_.y) * p_.scale.y);
    return ToB2(p_.position) + b2Mul(rot_, q);
  }
  // Radii grow with the larger axis, since Box2D has no ellipses: radius 0.5 under scale (2, -3)
  // becomes 1.5.
  float maxScale() const { return std::max(std::fabs(p_.scale.x), std::fabs(p_.scale.y)); }
  // One negative axis flips left and right; two negative axes are only a half turn and flip
  // nothing.
  bool mirrored() const { return p_.scale.x * p_.scale.y < 0.0f; }

 private:
  ShapePlacement2D p_;
  Vector2 offset_;
  b2Rot rot_;
};

bool FinitePlacement(const ShapeDef2D& d) {
  return Finite(d.placement.position) && Finite(d.placement.angle) && Finite(d.placement.scale) && Finite(d.offset);
}

// Box2D chains refuse points closer than the linear slop.
std::vector<b2Vec2> CleanChain(const std::vector<b2Vec2>& in) {
  std::vector<b2Vec2> out;
  for (const b2Vec2& p : in) {
    // Compares with the last point kept, not the last one read. With a slop of 0.005, points at 0,
    // 0.004 and 0.008 leave 0 and 0.008. The factor 1.0001 keeps rounding from letting a
    // borderline pair through.
    if (!out.empty() && b2DistanceSquared(out.back(), p) <= 1.0001f * b2_linearSlop * b2_linearSlop) continue;
    out.push_back(p);
  }
  return out;
}

bool BoxPieces(const ShapeDef2D& d, const Placer& place, std::vector<Piece>& pieces, std::string& problem) {
  if (!Finite(d.size) || !Finite(d.edgeRadius)) {
    problem = "its size is not a number";
    return false;
  }
  // SetAsBox takes positive half extents. A box looks the same mirrored, so the sign of the scale
  // can go: width 2 at scale -3 gives a half extent of 3.
  float hx = std::fabs(d.size.x * d.placement.scale.x) * 0.5f;
  float hy = std::fabs(d.size.y * d.placement.scale.y) * 0.5f;
  if (hx < kMinExtent || hy < kMinExtent) {
    problem = "size (" + physics2d::Num(d.size.x) + ", " + physics2d::Num(d.size.y) + ") is too small";
    return false;
  }
  Piece p;
  p.type = b2Shape::e_polygon;
  p.polygon.SetAsBox(hx, hy, place(Vector2{}), d.placement.angle * kDegToRad);
  // The edge radius rounds the box outwards on top of Box2D's own skin; a negative one counts as
  // zero.
  p.polygon.m_radius = b2_polygonRadius + std::max(0.0f, d.edgeRadius) * place.maxScale();
  pieces.push_back(p);
  return true;
}

bool CirclePieces(const ShapeDef2D& d, const Placer& place, std::vector<Piece>& pieces, std::string& problem) {
  if (!Finite(d.radius)) {
    problem = "its radius is not a number";
    return false;
  }
  float r = std::fabs(d.radius) * place.maxScale();
  if (r < kMinExtent) {
    problem = "radius " + physics2d::Num(d.radius) + " is too small";
    return false;
  }
  Piece p;
  p.type = b2Shape::e_circle;
  p.circle.m_p = place(Vector2{});
  p.circle.m_radius = r;
  pieces.push_back(p);
  return true;
}

// One outline as convex pieces; a decomposition that succeeds with a remark
// still leaves the remark in `problem`.
bool PathPieces(const std::vector<Vector2>& path, size_t index, const Placer& place, std::vector<Piece>& pieces,
                std::string& problem) {
  std::vector<Vector2> placed;
  placed.reserve(path.size());
  for (Vector2 v : path) {
    if (!Finite(v)) {
      problem = "path " + std::to_string(index) + " has a point that is not a number";
      return false;
    }
    // Points are placed before the split, so the slop and the minimum area apply to the scaled
    // size in the body, not to the size in the description.
    placed.push_back(FromB2(place(v)));
  }
  std::vector<std::vector<Vector2>> convex;
  std::string why;
  bool ok = physics2d::DecomposePolygon(placed, b2_maxPolygonVertices, b2_linearSlop, convex, &why);
  if (!why.empty() || !ok) problem = "path " + std::to_string(index) + ": " + why;
  if (!ok) return false;
  for (const auto& c : convex) {
    // Box2D polygons need a real area, so slivers are dropped: a right triangle with legs of 0.001
    // has area 5e-7 and goes. A path can thus succeed and add nothing.
    if (std::fabs(physics2d::SignedArea2(c)) * 0.5f < kMinPieceArea) continue;
    b2Vec2 pts[b2_maxPolygonVertices];
    int n = static_cast<int>(std::min<size_t>(c.size(), b2_maxPolygonVertices));
    for (int k = 0; k < n; ++k) pts[k] = ToB2(c[static_cast<size_t>(k)]);
    Piece p;
    p.type = b2Shape::e_polygon;
    p.polygon.Set(pts, n);
    pieces.push_back(p);
  }
  return true;
}

// One bad path fails the whole shape. Pieces already added by earlier paths stay in the list then,
// and Build clears them.
bool PolygonPieces(const ShapeDef2D& d, const Placer& place, std::vector<Piece>& pieces, std::string& problem) {
  if (d.paths.empty()) {
    problem = "it has no outline";
    return false;
  }
  for (size_t i = 0; i < d.paths.size(); ++i) {
    if (!PathPieces(d.paths[i], i, place, pieces, problem)) return false;
  }
  // Catches the case where each path was accepted but left only slivers or nothing.
  if (pieces.empty()) {
    problem = "its outlines have no area";
    return false;
  }
  return true;
}

// `prev` and `next` are the ghost points before the first and after the last vertex. Box2D uses
// them to smooth contacts at the chain's ends; they add no solid segment.
Piece ChainPiece(std::vector<b2Vec2> points, b2Vec2 prev, b2Vec2 next, float radius) {
  Piece p;
  p.type = b2Shape::e_chain;
  p.chain = std::move(points);
  p.prev = prev;
  p.next = next;
  p.chainRadius = radius;
  return p;
}

bool EdgePieces(const ShapeDef2D& d, const Placer& place, std::vector<Piece>& pieces, std::string& problem) {
  std::vector<b2Vec2> pts;
  for (Vector2 v : d.points) {
    if (!Finite(v)) {
      problem = "a point is not a number";
      return false;
    }
    pts.push_back(place(v));
  }
  pts = CleanChain(pts);
  // Counted after cleaning, so two points that fall together are refused here. The ghost points
  // below also rely on having two entries.
  if (pts.size() < 2) {
    problem = "it needs at least two distinct points";
    return false;
  }
  if ((d.adjacentStartPoint && !Finite(*d.adjacentStartPoint)) ||
      (d.adjacentEndPoint && !Finite(*d.adjacentEndPoint))) {
    problem = "an adjacent point is not a number";
    return false;
  }
  // Without a given neighbour the end segment is continued straight on: points (0, 0) and (1, 0)
  // get ghosts at (-1, 0) and (2, 0).
  b2Vec2 prev = d.adjacentStartPoint ? place(*d.adjacentStartPoint) : 2.0f * pts[0] - pts[1];
  b2Vec2 next = d.adjacentEndPoint ? place(*d.adjacentEndPoint) : 2.0f * pts.back() - pts[pts.size() - 2];
  float radius = b2_polygonRadius + std::max(0.0f, Finite(d.edgeRadius) ? d.edgeRadius : 0.0f) * place.maxScale();
  // Box2D's one-sided chain is solid on the right of its direction; the
  // reversed chain is solid on the left of ours.
  Piece left = ChainPiece(std::vector<b2Vec2>(pts.rbegin(), pts.rend()), next, prev, radius);
  // Keeps the direction of the points, and so the order of the ghosts; the reversed chain has to
  // swap them.
  Piece right = ChainPiece(pts, prev, next, radius);
  if (d.oneSided) {
    // Mirroring turns the description's left side into the right side in body space, so the other
    // chain then carries the solid side.
    pieces.push_back(place.mirrored() ? right : left);
  } else {
    pieces.push_back(left);
    pieces.push_back(right);
  }
  return true;
}

// Returns true with an empty list when there is rightly nothing to build, and false with `problem`
// set when the description is unusable.
bool BuildPieces(const ShapeDef2D& d, std::vector<Piece>& pieces, std::string& problem) {
  pieces.clear();
  // Must come before the scale test: comparisons with NaN are false, so a NaN scale would pass as
  // large enough.
  if (!FinitePlacement(d)) {
    problem = "its position, angle, scale or offset is not a number";
    return false;
  }
  if (std::fabs(d.placement.scale.x) < kMinPlacementScale || std::fabs(d.placement.scale.y) < kMinPlacementScale) {
    return true;
  }
  Placer place(d);
  switch (d.type) {
    case ShapeType2D::Box:
      return BoxPieces(d, place, pieces, problem);
    case ShapeType2D::Circle:
      return CirclePieces(d, place, pieces, problem);
    case ShapeType2D::Polygon:
      return PolygonPieces(d, place, pieces, problem);
    case ShapeType2D::Edge:
      return EdgePieces(d, place, pieces, problem);
  }
  problem = "unknown shape type";
  return false;
}

}  // namespace

// The definition is repaired rather than refused here: bad friction, bounciness or density falls
// back to 0.4, 0 or 1, and a bad layer to 0. Body and world are linked before Build, which needs
// both to create fixtures.
PhysicsShape2D::PhysicsShape2D(PhysicsBody2D& body, ShapeDef2D def, std::string name)
    : body_(&body), def_(std::move(def)), name_(std::move(name)) {
  if (!Finite(def_.friction) || def_.friction < 0.0f) def_.friction = 0.4f;
  if (!Finite(def_.bounciness) || def_.bounciness < 0.0f) def_.bounciness = 0.0f;
  if (!Finite(def_.density) || def_.density < 0.0f) def_.density = 1.0f;
  if (def_.layer < 0 || def_.layer >= physics2d::kLayerCount) def_.layer = 0;
  world_ = body.world_;
  if (world_) id_ = world_->RegisterShape(this);
  body.AddShape(this);
  Build(false);
}

// Fixtures go first, while the body link still leads to their b2Body.
PhysicsShape2D::~PhysicsShape2D() {
  DestroyFixtures();
  if (body_) body_->RemoveShape(this);
  if (world_ && id_ != 0) world_->UnregisterShape(id_);
}

PhysicsWorld2D* PhysicsShape2D::world() const { return id_ != 0 ? world_ : nullptr; }

void PhysicsShape2D::SetName(std::string name) { name_ = std::move(name); }

void PhysicsShape2D::DestroyFixtures() {
  if (fixtures_.empty()) return;
  if (body_ && body_->body_ && world_ && !world_->Locked("Removing a shape")) {
    for (b2Fixture* f : fixtures_) body_->body_->DestroyFixture(f);
  }
  fixtures_.clear();
}

// Cuts the link to the body but keeps the world and id, so SetBody can later attach the shape to
// another body of that world without registering again. It erases from the body's list, so a
// caller must not be iterating that list directly.
void PhysicsShape2D::OnBodyGone() {
  DestroyFixtures();
  if (body_) {
    auto& list = body_->shapes_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  body_ = nullptr;
}

// Brings the fixtures in line with the definition. With `allowInPlace`, matching fixtures get new
// geometry and keep their contacts; otherwise they are replaced, which ends those contacts. The
// in-place path leaves friction, bounciness and density alone, so SetDef sets them itself.
void PhysicsShape2D::Build(bool allowInPlace) {
  if (!enabled_ || !body_ || !body_->body_ || !world_) {
    DestroyFixtures();
    return;
  }
  // Box2D forbids creating or destroying fixtures during a step, so the present pieces stay as
  // they are.
  if (world_->Locked("Changing a shape")) return;
  std::vector<Piece> pieces;
  std::string problem;
  bool ok = BuildPieces(def_, pieces, problem);
  // Tested apart from `ok`, because a polygon can be built and still have a remark to report.
  if (!problem.empty()) {
    std::string who = name_.empty() ? std::string() : " of '" + name_ + "'";
    physics2d::LogError(std::string(TypeName(def_.type)) + " shape" + who + ": " + problem);
  }
  // A failed build may have left some pieces behind; clearing them makes the code below remove the
  // old fixtures and create none.
  if (!ok) pieces.clear();

  bool inPlace = allowInPlace && !pieces.empty() && pieces.size() == fixtures_.size();
  for (size_t i = 0; inPlace && i < pieces.size(); ++i) {
    const b2Shape* s = fixtures_[i]->GetShape();
    if (s->GetType() != pieces[i].type) inPlace = false;
    // Box2D gives a chain fixture one broad-phase proxy per segment when it is created, so a chain
    // with another point count needs a new fixture.
    if (inPlace && s->GetType() == b2Shape::e_chain &&
        static_cast<const b2ChainShape*>(s)->m_count != static_cast<int>(pieces[i].chain.size())) {
      inPlace = false;
    }
  }
  if (inPlace) {
    for (size_t i = 0; i < pieces.size(); ++i) {
      b2Shape* s = fixtures_[i]->GetShape();
      const Piece& p = pieces[i];
      if (p.type == b2Shape::e_circle) {
        *static_cast<b2CircleShape*>(s) = p.circle;
      } else if (p.type == b2Shape::e_polygon) {
        *static_cast<b2PolygonShape*>(s) = p.polygon;
      } else {
        auto* chain = static_cast<b2ChainShape*>(s);
        // CreateChain expects an empty chain, so the old vertices are freed first.
        chain->Clear();
        chain->CreateChain(p.chain.data(), static_cast<int32>(p.chain.size()), p.prev, p.next);
        chain->m_radius = p.chainRadius;
      }
    }
    // Re-placing the body refreshes the broad-phase boxes of its pieces.
    b2Body* b = body_->body_;
    b->SetTransform(b->GetPosition(), b->GetAngle());
    body_->ApplyMass();
    return;
  }

  DestroyFixtures();
  for (const Piece& p : pieces) {
    b2FixtureDef fd;
    // Declared outside the branches so that it outlives them: `fd.shape` may point to it until
    // CreateFixture clones the shape.
    b2ChainShape chain;
    if (p.type == b2Shape::e_circle) {
      fd.shape = &p.circle;
    } else if (p.type == b2Shape::e_polygon) {
      fd.shape = &p.polygon;
    } else {
      chain.CreateChain(p.chain.data(), static_cast<int32>(p.chain.size()), p.prev, p.next);
      chain.m_radius = p.chainRadius;
      fd.shape = &chain;
    }
    fd.friction = def_.friction;
    fd.restitution = def_.bounciness;
    fd.density = def_.density;
    fd.isSensor = def_.isTrigger;
    // Leads from a fixture back to its shape. The address must stay valid for the fixture's life,
    // which is one reason shapes cannot be copied.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixtures_.push_back(body_->body_->CreateFixture(&fd));
  }
  body_->ApplyMass();
}

void PhysicsShape2D::SetDef(ShapeDef2D def) {
  // A new type or trigger flag forces new fixtures; otherwise Build may reuse the old ones.
  bool sameKind = def.type == def_.type && def.isTrigger == def_.isTrigger;
  int layer = def_.layer;
  def_ = std::move(def);
  // An out-of-range layer keeps the previous one.
  if (def_.layer < 0 || def_.layer >= physics2d::kLayerCount) def_.layer = layer;
  Build(sameKind);
  // Needed after an in-place build, which changes geometry only.
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(def_.friction);
    f->SetRestitution(def_.bounciness);
    f->SetDensity(def_.density);
    if (layer != def_.layer) f->Refilter();
  }
  ResetContactMaterials();
  // Build computed the mass before the new densities were set on reused fixtures, so it is
  // computed again.
  if (body_) body_->ApplyMass();
}

void PhysicsShape2D::SetBody(PhysicsBody2D& body, const ShapePlacement2D& placement) {
  if (&body == body_) {
    SetPlacement(placement);
    return;
  }
  // A Box2D fixture cannot change bodies. The old ones must go while `body_` still names their
  // owner.
  DestroyFixtures();
  if (body_) body_->RemoveShape(this);
  // Ids belong to a world, so a move within one world keeps the id, while a new world or a missing
  // id means registering again.
  if (body.world_ != world_ || id_ == 0) {
    if (world_ && id_ != 0) world_->UnregisterShape(id_);
    world_ = body.world_;
    id_ = world_ ? world_->RegisterShape(this) : 0;
  }
  body_ = &body;
  body.AddShape(this);
  def_.placement = placement;
  Build(false);
}

void PhysicsShape2D::SetPlacement(const ShapePlacement2D& placement) {
  def_.placement = placement;
  Build(true);
}

void PhysicsShape2D::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  if (!value) {
    DestroyFixtures();
    // DestroyFixtures leaves the mass to its callers; Build does this step itself.
    if (body_) body_->ApplyMass();
  } else {
    Build(false);
  }
}

void PhysicsShape2D::SetTrigger(bool value) {
  if (value == def_.isTrigger) return;
  def_.isTrigger = value;
  Build(false);
}

// Box2D stores the mixed friction and restitution in a contact when it is created, so touching
// pairs would keep old values. Against a surface of 0.9, friction 0.4 mixes to 0.6; after a change
// to 0.1 the reset gives 0.3.
void PhysicsShape2D::ResetContactMaterials() {
  if (!body_ || !body_->body_) return;
  for (b2ContactEdge* ce = body_->body_->GetContactList(); ce; ce = ce->next) {
    b2Contact* c = ce->contact;
    if (Owns(c->GetFixtureA()) || Owns(c->GetFixtureB())) {
      c->ResetFriction();
      c->ResetRestitution();
    }
  }
}

void PhysicsShape2D::SetFriction(float value) {
  if (!Finite(value) || value < 0.0f) {
    physics2d::LogError("Friction " + physics2d::Num(value) + " refused: it must be zero or more");
    return;
  }
  def_.friction = value;
  for (b2Fixture* f : fixtures_) f->SetFriction(value);
  ResetContactMaterials();
}

void PhysicsShape2D::SetBounciness(float value) {
  if (!Finite(value) || value < 0.0f) {
    physics2d::LogError("Bounciness " + physics2d::Num(value) + " refused: it must be zero or more");
    return;
  }
  def_.bounciness = value;
  for (b2Fixture* f : fixtures_) f->SetRestitution(value);
  ResetContactMaterials();
}

void PhysicsShape2D::SetDensity(float value) {
  if (!Finite(value) || value < 0.0f) {
    physics2d::LogError("Density " + physics2d::Num(value) + " refused: it must be zero or more");
    return;
  }
  def_.density = value;
  // Setting a fixture's density does not change the body's mass until it is recomputed.
  for (b2Fixture* f : fixtures_) f->SetDensity(value);
  if (body_) body_->ApplyMass();
}

void PhysicsShape2D::SetLayer(int layer) {
  if (layer < 0 || layer >= physics2d::kLayerCount) {
    physics2d::LogError("Layer " + std::to_string(layer) + " refused: layers are 0-31");
    return;
  }
  if (layer == def_.layer) return;
  def_.layer = layer;
  // Makes Box2D filter existing contacts again; without it, a pair already in contact would keep
  // its earlier result.
  for (b2Fixture* f : fixtures_) f->Refilter();
}

Rect PhysicsShape2D::bounds() const {
  if (fixtures_.empty() || !body_ || !body_->body_) {
    Vector2 p = body_ ? body_->position() : Vector2{};
    return Rect(p.x, p.y, 0.0f, 0.0f);
  }
  b2AABB total;
  total.lowerBound.SetZero();
  total.upperBound.SetZero();
  bool first = true;
  const b2Transform& xf = body_->body_->GetTransform();
  for (b2Fixture* f : fixtures_) {
    const b2Shape* s = f->GetShape();
    // Polygons and edges carry Box2D's skin; the bounds are the drawn geometry.
    float skin = s->GetType() == b2Shape::e_circle ? 0.0f : b2_polygonRadius;
    for (int c = 0, n = s->GetChildCount(); c < n; ++c) {
      b2AABB box;
      s->ComputeAABB(&box, xf, c);
      // Takes off only the standard skin. A box of half extent 1 with edge radius 0.2 reaches 1.21
      // in Box2D and 1.2 here.
      box.lowerBound += b2Vec2(skin, skin);
      box.upperBound -= b2Vec2(skin, skin);
      // The first box replaces the zero start value. Combining with it would stretch the bounds of
      // a distant shape to the world origin.
      if (first) {
        total = box;
        first = false;
      } else {
        total.Combine(box);
      }
    }
  }
  return Rect::MinMaxRect(total.lowerBound.x, total.lowerBound.y, total.upperBound.x, total.upperBound.y);
}

// Box2D chains have no inside, so an Edge shape gives false for each point. For polygons the
// rounded rim does not count.
bool PhysicsShape2D::OverlapPoint(Vector2 p) const {
  if (!Finite(p)) return false;
  for (b2Fixture* f : fixtures_) {
    if (f->TestPoint(ToB2(p))) return true;
  }
  return false;
}

bool PhysicsShape2D::Owns(const b2Fixture* f) const {
  return f && reinterpret_cast<PhysicsShape2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) == this;
}

}  // namespace engine
