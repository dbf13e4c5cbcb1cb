/*
 * Awake logs one line with the component's name and passes its game object along.
 */
#include "core/util/DebugOnly.h"

#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

namespace ZK {

void DebugOnly::Awake() {
  engine::Debug::Log("[DebugOnly] object '" + name() + "' is present and enabled in this build.", gameObject());
}

}  // namespace ZK
