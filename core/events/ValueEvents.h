#pragma once

#include <cstdint>
#include <string>

#include "core/events/ScorePosition.h"
#include "core/values/BigValue.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Signal.h"

namespace engine {
class Collider2D;
class Collision2D;
class Component;
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace ZK {

// Events with one argument that scenes wire to their listeners (the
// editor-wired events of the framework); raising calls the listeners in the
// order connected. Scene objects travel as pointers, which the listener must
// not keep past the call. The engine has no 3D physics, so there are no
// events for 3D colliders, collisions or bodies.
using ScorePositionEvent = engine::Signal<const ScorePosition&>;
using SceneComponentEvent = engine::Signal<engine::Component*>;
using TransformEvent = engine::Signal<engine::Transform*>;
using SceneObjectEvent = engine::Signal<engine::GameObject*>;
using Collider2DEvent = engine::Signal<engine::Collider2D*>;
using Collision2DEvent = engine::Signal<const engine::Collision2D&>;
using MaterialEvent = engine::Signal<engine::Material*>;
using BoolEvent = engine::Signal<bool>;
using ByteEvent = engine::Signal<std::uint8_t>;
using IntEvent = engine::Signal<std::int32_t>;
using DoubleEvent = engine::Signal<double>;
using FloatEvent = engine::Signal<float>;
using StringEvent = engine::Signal<const std::string&>;
using Vector2Event = engine::Signal<engine::Vector2>;
using Vector3Event = engine::Signal<engine::Vector3>;
using ColorEvent = engine::Signal<engine::Color>;
using ValueEvent = engine::Signal<const BigValue&>;
// An event without argument.
using VoidEvent = engine::Signal<>;

}  // namespace ZK
