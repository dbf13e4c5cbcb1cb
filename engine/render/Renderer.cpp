/*
 * Keeps the state shared by everything drawable and answers what a draw needs from it. Enabling
 * and disabling enter and remove the renderer in RenderSystem. Materials sit in slots that refer
 * to shared materials or to copies kept alive in instances_, while property blocks lie over them
 * by the same slot index. The Resolve methods search those layers from the most specific to the
 * least, and tint builds on them. Visibility combines the enabled state, the camera's layer mask
 * and the bounds.
 */
#include "engine/render/Renderer.h"

#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace engine {

// enableSerial_ and warnedLayer_ are left at their defaults: the copy gets a serial when it is
// enabled itself. instances_ goes along with materials_ so that the materials the copied slots
// point to stay alive even if the source is destroyed first.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_),
      materials_(other.materials_),
      instances_(other.instances_),
      block_(other.block_),
      slotBlocks_(other.slotBlocks_) {}

// Also runs for renderers that were never enabled or are already disabled, so Unregister has to
// accept one that is not registered.
Renderer::~Renderer() { RenderSystem::Unregister(this); }

void Renderer::OnEnable() { enableSerial_ = RenderSystem::Register(this); }

void Renderer::OnDisable() { RenderSystem::Unregister(this); }

int Renderer::sortingLayerValue() const {
  const int v = SortingLayers::ValueOf(sortingLayerName_);
  if (v >= 0) return v;
  // A draw may ask for this value every frame, so the flag limits the warning to one per renderer;
  // it is mutable because the method is const.
  if (!warnedLayer_) {
    warnedLayer_ = true;
    Debug::LogWarning(
        "Renderer '" + name() + "': sorting layer '" + sortingLayerName_ + "' does not exist; drawn on Default", this);
  }
  return SortingLayers::ValueOf(SortingLayers::kDefault);
}

Material* Renderer::sharedMaterialAt(int index) const {
  if (index < 0 || index >= static_cast<int>(materials_.size())) return nullptr;
  return materials_[static_cast<size_t>(index)].Get();
}

void Renderer::SetSharedMaterial(Material* material) {
  if (materials_.empty()) materials_.resize(1);
  materials_[0] = material;
}

std::vector<Material*> Renderer::sharedMaterials() const {
  std::vector<Material*> out;
  out.reserve(materials_.size());
  for (const auto& m : materials_) out.push_back(m.Get());
  return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
  materials_.assign(materials.begin(), materials.end());
  // Blocks are looked up by index without regard to the slot count, so a block left past the end
  // would still take effect in ResolveColor and ResolveFloat.
  if (slotBlocks_.size() > materials_.size()) slotBlocks_.resize(materials_.size());
}

void Renderer::SetMaterialInstance(int index, std::shared_ptr<Material> material) {
  if (index < 0) return;
  // Slots skipped by the resize stay empty: index 2 on a renderer without slots makes three, with
  // 0 and 1 unset.
  if (static_cast<size_t>(index) >= materials_.size()) materials_.resize(static_cast<size_t>(index) + 1);
  // The raw pointer is taken before the move below empties `material`. instances_ only grows, so a
  // copy handed out earlier lives as long as the renderer, even after its slot is changed.
  materials_[static_cast<size_t>(index)] = material.get();
  if (material) instances_.push_back(std::move(material));
}

Material* Renderer::material() {
  Material* shared = sharedMaterial();
  if (!shared) return nullptr;
  // A slot that already holds one of the kept copies is returned as it is. After SetSharedMaterial
  // puts in a foreign material, the next call copies again.
  for (const auto& own : instances_) {
    if (own.get() == shared) return shared;
  }
  std::shared_ptr<Material> copy = shared->Copy();
  SetMaterialInstance(0, copy);
  return copy.get();
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  for (int i = 0; i < materialCount(); ++i) {
    Material* shared = sharedMaterialAt(i);
    bool own = false;
    // The check runs per slot, so one shared material in two slots gives two separate copies.
    // Empty slots stay in the result as null, which keeps its indices equal to the slot indices.
    for (const auto& m : instances_) own = own || m.get() == shared;
    if (shared && !own) {
      std::shared_ptr<Material> copy = shared->Copy();
      SetMaterialInstance(i, copy);
      shared = copy.get();
    }
    out.push_back(shared);
  }
  return out;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& dest) const { dest = block_; }

void Renderer::GetPropertyBlock(MaterialPropertyBlock& dest, int materialIndex) const {
  if (materialIndex >= 0 && static_cast<size_t>(materialIndex) < slotBlocks_.size()) {
    dest = slotBlocks_[static_cast<size_t>(materialIndex)];
  } else {
    // Clears what the caller's block held before, so old values are not taken for this slot's.
    dest.Clear();
  }
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
  if (materialIndex < 0) {
    Debug::LogError("Renderer '" + name() + "': material index " + std::to_string(materialIndex) + " is not a slot",
                    this);
    return;
  }
  // The list grows on demand and may be longer or shorter than materials_; the blocks filled in
  // between are empty and override nothing.
  if (static_cast<size_t>(materialIndex) >= slotBlocks_.size()) {
    slotBlocks_.resize(static_cast<size_t>(materialIndex) + 1);
  }
  slotBlocks_[static_cast<size_t>(materialIndex)] = block;
}

bool Renderer::HasPropertyBlock() const {
  if (!block_.isEmpty()) return true;
  // The size alone proves nothing, since empty blocks remain after a resize or after an override
  // is removed.
  for (const auto& b : slotBlocks_) {
    if (!b.isEmpty()) return true;
  }
  return false;
}

void Renderer::ClearPropertyBlocks() {
  block_.Clear();
  slotBlocks_.clear();
}

// The search goes property by property: if the slot's block lacks the name, the renderer's block
// is asked, then the material. With an index outside the slots, the renderer's block can still
// answer.
std::optional<Color> Renderer::ResolveColor(std::string_view property, int materialIndex) const {
  if (materialIndex >= 0 && static_cast<size_t>(materialIndex) < slotBlocks_.size()) {
    if (auto c = slotBlocks_[static_cast<size_t>(materialIndex)].TryGetColor(property)) return c;
  }
  if (auto c = block_.TryGetColor(property)) return c;
  if (const Material* m = sharedMaterialAt(materialIndex)) return m->TryGetColor(property);
  return std::nullopt;
}

std::optional<float> Renderer::ResolveFloat(std::string_view property, int materialIndex) const {
  if (materialIndex >= 0 && static_cast<size_t>(materialIndex) < slotBlocks_.size()) {
    if (auto f = slotBlocks_[static_cast<size_t>(materialIndex)].TryGetFloat(property)) return f;
  }
  if (auto f = block_.TryGetFloat(property)) return f;
  if (const Material* m = sharedMaterialAt(materialIndex)) return m->TryGetFloat(property);
  return std::nullopt;
}

// An override replaces the material's colour and is not multiplied with it: a red block over a
// blue material gives red.
Color Renderer::tint(int materialIndex) const {
  const Material* m = sharedMaterialAt(materialIndex);
  const std::string_view property =
      m ? std::string_view(m->mainColorProperty) : std::string_view(Material::kDefaultColorProperty);
  return ResolveColor(property, materialIndex).value_or(Color::white());
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
  if (!isActiveAndEnabled() || !camera.isActiveAndEnabled()) return false;
  const int layer = gameObject()->layer();
  // Layer 3 tests the bit of value 8, so a mask of 9 (layers 0 and 3) lets it through and a mask
  // of 1 does not. alwaysVisible skips the view test below but not this one.
  if ((static_cast<unsigned>(camera.cullingMask()) & (1u << layer)) == 0) return false;
  return alwaysVisible() || camera.Sees(bounds());
}

bool Renderer::isVisible() const {
  for (const Camera* c : Camera::allCameras()) {
    if (IsVisibleTo(*c)) return true;
  }
  return false;
}

}  // namespace engine
