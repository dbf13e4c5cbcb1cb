/*
 * Mixes two camera views, folding each side's correction into the raw position so a shake carries
 * through the blend without being added twice.
 */
#include "engine/render/CameraState.h"

#include "engine/math/Mathf.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  CameraState out;
  out.rawPosition = Vector3::Lerp(a.FinalPosition(), b.FinalPosition(), t);
  out.rotation = Mathf::LerpAngle(a.rotation, b.rotation, t);
  out.orthographicSize = Mathf::Lerp(a.orthographicSize, b.orthographicSize, t);
  return out;
}

}  // namespace engine
