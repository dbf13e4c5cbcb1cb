/*
 * Draws shape-sprite meshes, either the one held by the object's MeshFilter or a skinned
 * renderer's own. Both renderers pass their transform and the tint of slot 0 to DrawShapeSprite.
 * Without a mesh they draw nothing, and their bounds shrink to a point at the transform.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {

Rect PointRect(const Transform& t) {
  const Vector3 p = t.position();
  return Rect(p.x, p.y, 0.0f, 0.0f);
}

Rect Union(Rect a, Rect b) {
  return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                          std::max(a.yMax(), b.yMax()));
}

}  // namespace

// The filter is looked up on each call, so a mesh set late by a loader shows up without telling
// this renderer.
const Mesh* MeshRenderer::CurrentMesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh() : nullptr;
}

Rect MeshRenderer::bounds() const {
  const Mesh* mesh = CurrentMesh();
  return mesh ? ShapeSpriteWorldBounds(*mesh, *transform()) : PointRect(*transform());
}

void MeshRenderer::Render(DrawContext& context) {
  if (const Mesh* mesh = CurrentMesh()) DrawShapeSprite(context, *mesh, *this, *transform(), tint(0));
}

void SkinnedMeshRenderer::RemapReferences(const CloneContext& context) { TypeRegistry::Remap(*this, context); }

// Gives null for -1 and for an index past the list, so callers must handle a missing bone.
const Transform* SkinnedMeshRenderer::Bone(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= bones.size()) return nullptr;
  return bones[static_cast<size_t>(index)].Get();
}

Rect SkinnedMeshRenderer::bounds() const {
  if (!sharedMesh) return PointRect(*transform());
  // Every bone's placement of the whole mesh: loose, but never culls a part.
  Rect r = ShapeSpriteWorldBounds(*sharedMesh, *transform());
  for (const auto& b : bones) {
    if (b) r = Union(r, ShapeSpriteWorldBounds(*sharedMesh, *b));
  }
  return r;
}

void SkinnedMeshRenderer::Render(DrawContext& context) {
  // The last argument hands this renderer over as the SpriteBones through which parts find their
  // bones.
  if (sharedMesh) DrawShapeSprite(context, *sharedMesh, *this, *transform(), tint(0), false, this);
}

}  // namespace engine
