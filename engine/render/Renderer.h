#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Camera;
class DrawContext;

// Base of everything that draws: its materials (slots), per-renderer
// overrides of their properties, its sorting layer and order, and whether a
// camera sees it. The frame's render pass draws every enabled renderer on an
// active object that a camera sees, by sorting layer, then sorting order, then
// farther (larger z) first, then the order they were enabled.
class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);
  ~Renderer() override;

  void OnEnable() override;
  void OnDisable() override;

  // ---- sorting ----
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  // Position of the layer among SortingLayers; an unknown name is reported
  // once and drawn on "Default".
  int sortingLayerValue() const;
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // ---- materials ----
  int materialCount() const { return static_cast<int>(materials_.size()); }
  // Slot 0 (null when there is none or it was destroyed).
  Material* sharedMaterial() const { return sharedMaterialAt(0); }
  Material* sharedMaterialAt(int index) const;
  // Sets slot 0, adding it when the renderer has no slot.
  void SetSharedMaterial(Material* material);
  std::vector<Material*> sharedMaterials() const;
  // Replaces every slot; the slot count becomes the list's length.
  void SetSharedMaterials(const std::vector<Material*>& materials);
  // The renderer's own copy of slot 0 (made from the shared material on the
  // first call, kept by the renderer); null when slot 0 is empty.
  Material* material();
  // Own copies of every slot.
  std::vector<Material*> materials();
  // Puts a copy that the caller made into a slot; the renderer keeps it.
  void SetMaterialInstance(int index, std::shared_ptr<Material> material);

  // ---- per-renderer overrides ----
  // The renderer-wide block, or the block of one slot, copied into `dest`
  // (empty when none was set).
  void GetPropertyBlock(MaterialPropertyBlock& dest) const;
  void GetPropertyBlock(MaterialPropertyBlock& dest, int materialIndex) const;
  // An empty block removes the override.
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
  bool HasPropertyBlock() const;
  void ClearPropertyBlocks();

  // A property as drawn: the slot's block, else the renderer's block, else
  // the slot's material.
  std::optional<Color> ResolveColor(std::string_view property, int materialIndex = 0) const;
  std::optional<float> ResolveFloat(std::string_view property, int materialIndex = 0) const;
  // The tint of a slot: its material's main colour property as resolved
  // ("_Color" without a material); white when nothing sets it.
  Color tint(int materialIndex = 0) const;

  // ---- visibility ----
  // World-space bounding box of what it draws.
  virtual Rect bounds() const = 0;
  // Drawn whatever the cameras' views (overlays).
  virtual bool alwaysVisible() const { return false; }
  // Enabled, on an active object, and seen by an enabled camera whose
  // culling mask holds the object's layer.
  bool isVisible() const;
  // Whether this camera would draw it.
  bool IsVisibleTo(const Camera& camera) const;

  // Emits the draw commands for one camera.
  virtual void Render(DrawContext& context) = 0;

  template <class V>
  void Fields(V& v) {
    v("sortingLayerName", sortingLayerName_);
    v("sortingOrder", sortingOrder_);
    v("materials", materials_);
  }

  // Order in which renderers were enabled; ties of the draw order go by it.
  unsigned long long enableSerial() const { return enableSerial_; }

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  std::vector<Ref<Material>> materials_;
  std::vector<std::shared_ptr<Material>> instances_;
  MaterialPropertyBlock block_;
  std::vector<MaterialPropertyBlock> slotBlocks_;
  unsigned long long enableSerial_ = 0;
  mutable bool warnedLayer_ = false;
};

}  // namespace engine
