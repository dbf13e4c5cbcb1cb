/*
 * Walks the bodies of a physics world and turns each enabled body's Box2D fixtures into fills and
 * lines on a DrawContext. Body type and sleep state pick the colour, a sensor fixture overrides
 * it, and the shape type picks the drawing calls. The component passes the shared world of
 * Physics2D through the same walk.
 */
#include "engine/render/PhysicsDebugView.h"

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/DrawContext.h"

namespace engine {

namespace {

// Rotates first, then translates: local (1, 0) on a body at (5, 2) turned by 90 degrees lands on
// (5, 3).
Vector2 ToWorld(const b2Transform& xf, const b2Vec2& local) {
  const b2Vec2 w = b2Mul(xf, local);
  return {w.x, w.y};
}

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

void DrawFixture(const b2Fixture& f, const b2Transform& xf, Color line, float fillAlpha, float width,
                 DrawContext& ctx) {
  const b2Shape* shape = f.GetShape();
  switch (shape->GetType()) {
    case b2Shape::e_circle: {
      const auto* c = static_cast<const b2CircleShape*>(shape);
      const Vector2 centre = ToWorld(xf, c->m_p);
      const float r = c->m_radius;
      ctx.FillCircle(centre, r, Faded(line, fillAlpha));
      std::vector<Vector2> ring;
      constexpr int kSegments = 32;
      for (int i = 0; i < kSegments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSegments;
        ring.push_back(centre + Vector2{std::cos(a), std::sin(a)} * r);
      }
      // The 32 points lie 11.25 degrees apart and do not repeat the first, so the closing flag has
      // to join the ends.
      ctx.Polyline(ring, width, line, true);
      // The spoke turns with the body, so a spinning wheel shows it.
      const b2Vec2 axis = b2Mul(xf.q, b2Vec2(1.0f, 0.0f));
      ctx.Line(centre, centre + Vector2{axis.x, axis.y} * r, width, line);
      break;
    }
    case b2Shape::e_polygon: {
      const auto* p = static_cast<const b2PolygonShape*>(shape);
      std::vector<Vector2> pts;
      for (int i = 0; i < p->m_count; ++i) pts.push_back(ToWorld(xf, p->m_vertices[i]));
      ctx.FillPolygon(pts, Faded(line, fillAlpha));
      ctx.Polyline(pts, width, line, true);
      break;
    }
    case b2Shape::e_edge: {
      const auto* e = static_cast<const b2EdgeShape*>(shape);
      ctx.Line(ToWorld(xf, e->m_vertex1), ToWorld(xf, e->m_vertex2), width, line);
      break;
    }
    case b2Shape::e_chain: {
      const auto* ch = static_cast<const b2ChainShape*>(shape);
      std::vector<Vector2> pts;
      for (int i = 0; i < ch->m_count; ++i) pts.push_back(ToWorld(xf, ch->m_vertices[i]));
      // Left open, unlike a polygon. A Box2D loop stores its first vertex again as the last, so it
      // still looks closed.
      ctx.Polyline(pts, width, line, false);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void DrawPhysicsWorld(const PhysicsWorld2D& world, DrawContext& ctx, const PhysicsDebugStyle& style) {
  // Pixels become world units, so lines stay equally thick at any zoom: 2 pixels at 100 pixels per
  // unit give 0.02. The floor prevents a division by zero.
  const float width = style.lineWidthPixels / std::max(ctx.pixelsPerUnit(), 1e-6f);
  for (const PhysicsBody2D* body : world.bodies()) {
    const b2Body* b = body->box2dBody();
    if (!b || !b->IsEnabled()) continue;
    Color base = style.dynamicColor;
    if (body->bodyType() == RigidbodyType2D::Static) base = style.staticColor;
    if (body->bodyType() == RigidbodyType2D::Kinematic) base = style.kinematicColor;
    // Static bodies are left out because Box2D does not keep them awake; without this test all
    // scenery would be dimmed.
    if (!b->IsAwake() && body->bodyType() != RigidbodyType2D::Static) {
      base = Color(base.r * style.sleepingDim, base.g * style.sleepingDim, base.b * style.sleepingDim, base.a);
    }
    const b2Transform& xf = b->GetTransform();
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      // A sensor takes its own colour even on a sleeping body, with half the fill: 0.35 becomes
      // 0.175.
      const Color line = f->IsSensor() ? style.triggerColor : base;
      DrawFixture(*f, xf, line, f->IsSensor() ? style.fillAlpha * 0.5f : style.fillAlpha, width, ctx);
    }
  }
}

PhysicsDebugView::PhysicsDebugView() { SetSortingOrder(32000); }

// An empty rectangle is enough, as alwaysVisible answers true for this component.
Rect PhysicsDebugView::bounds() const {
  const Vector3 p = transform()->position();
  return Rect(p.x, p.y, 0.0f, 0.0f);
}

void PhysicsDebugView::Render(DrawContext& context) { DrawPhysicsWorld(Physics2D::world(), context, style); }

}  // namespace engine
