#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeSprite.h"

namespace engine {

class Transform;

// A mesh of this 2D engine is vector art: the parts of a shape sprite.
using Mesh = ShapeSprite;

// Holds the mesh that the object's MeshRenderer draws; loaders of heavy art
// set it when their load completes.
class MeshFilter : public Component {
 public:
  Ref<Mesh> mesh;

  Mesh* sharedMesh() const { return mesh.Get(); }
  void SetSharedMesh(Mesh* value) { mesh = value; }

  template <class V>
  void Fields(V& v) {
    v("mesh", mesh);
  }
};

// Draws the mesh of the object's MeshFilter (nothing while it has none).
class MeshRenderer : public Renderer {
 public:
  Rect bounds() const override;
  void Render(DrawContext& context) override;

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
  }

 private:
  const Mesh* CurrentMesh() const;
};

// Draws its own mesh with each part placed by one of its bones (a part of
// bone -1 by the renderer's transform), so a posed skeleton bends the art:
// the rider's body, arms and legs follow the pose of their bones.
class SkinnedMeshRenderer : public Renderer, private SpriteBones {
 public:
  Ref<Mesh> sharedMesh;
  std::vector<Ref<Transform>> bones;

  void RemapReferences(const CloneContext& context) override;
  Rect bounds() const override;
  void Render(DrawContext& context) override;

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("sharedMesh", sharedMesh);
    v("bones", bones);
  }

 private:
  const Transform* Bone(int index) const override;
};

}  // namespace engine
