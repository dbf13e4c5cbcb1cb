/*
 * Logs the object's name as the component awakes, passing the object as context.
 */
#include "core/util/ReleaseOnly.h"

#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

namespace ZK {

void ReleaseOnly::Awake() {
  engine::Debug::Log("[[ReleaseOnly]] object '" + name() + "' is present and enabled in this build.", gameObject());
}

}  // namespace ZK
