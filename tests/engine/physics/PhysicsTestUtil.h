/*
 * Gives physics tests a world with owned bodies and shapes, so that one call adds an object and
 * returns a raw pointer to it. Box, Circle and Edge each make a new body through Body and hang one
 * shape on it through Shape. Returned pointers hold until the scene ends or a test resets the
 * entry in the vectors.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsShape2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace physics_test {

using namespace engine;

// A world plus owned bodies and shapes, built in a line or two per object.
struct Scene {
  explicit Scene(Vector2 gravity = Vector2{0.0f, -10.0f}) : world(gravity) {}
  // Shapes and bodies go before the world.
  ~Scene() {
    // A shape is built on a body, so the shapes have to go first.
    shapes.clear();
    bodies.clear();
  }

  PhysicsBody2D* Body(RigidbodyType2D type, Vector2 pos, float rotation = 0.0f) {
    BodyDef2D d;
    d.bodyType = type;
    d.position = pos;
    d.rotation = rotation;
    bodies.push_back(std::make_unique<PhysicsBody2D>(world, d));
    // The vector holds pointers, so its growth moves those and not the bodies; addresses handed
    // out earlier stay valid.
    return bodies.back().get();
  }
  // The def is taken by value, so a caller can keep its own copy and change it for a later SetDef.
  PhysicsShape2D* Shape(PhysicsBody2D* body, ShapeDef2D def, std::string name = {}) {
    shapes.push_back(std::make_unique<PhysicsShape2D>(*body, std::move(def), std::move(name)));
    return shapes.back().get();
  }
  PhysicsShape2D* Box(RigidbodyType2D type, Vector2 pos, Vector2 size, int layer = 0, bool trigger = false,
                      std::string name = {}) {
    ShapeDef2D d;
    d.type = ShapeType2D::Box;
    d.size = size;
    d.layer = layer;
    d.isTrigger = trigger;
    return Shape(Body(type, pos), d, std::move(name));
  }
  PhysicsShape2D* Circle(RigidbodyType2D type, Vector2 pos, float radius, int layer = 0, std::string name = {}) {
    ShapeDef2D d;
    d.type = ShapeType2D::Circle;
    d.radius = radius;
    d.layer = layer;
    return Shape(Body(type, pos), d, std::move(name));
  }
  PhysicsShape2D* Edge(Vector2 pos, std::vector<Vector2> points, bool oneSided = false, std::string name = {}) {
    ShapeDef2D d;
    d.type = ShapeType2D::Edge;
    d.points = std::move(points);
    d.oneSided = oneSided;
    return Shape(Body(RigidbodyType2D::Static, pos), d, std::move(name));
  }
  void Steps(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) {
      world.Step(dt);
      // Delivery follows each step. A test that wants to see contacts still queued calls
      // world.Step itself.
      world.DeliverContacts();
    }
  }

  PhysicsWorld2D world;
  std::vector<std::unique_ptr<PhysicsBody2D>> bodies;
  std::vector<std::unique_ptr<PhysicsShape2D>> shapes;
};

}  // namespace physics_test
