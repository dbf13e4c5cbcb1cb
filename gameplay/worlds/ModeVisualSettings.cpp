/*
 * Puts a material, the bike emission and up to four colours on a renderer; the card and world
 * variants both end in SetColors.
 */
#include "gameplay/worlds/ModeVisualSettings.h"

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

namespace flipride {

void ModeVisualSettings::SetColors(engine::MaterialPropertyBlock& block, engine::Renderer& renderer,
                                   const engine::Color* primary, const engine::Color* secondary,
                                   const engine::Color* primaryDark, const engine::Color* secondaryDark,
                                   engine::Material* material) const {
  renderer.SetSharedMaterial(material);
  // Loading the renderer's current values first means a colour skipped as null keeps what the
  // renderer had.
  renderer.GetPropertyBlock(block);
  if (primary) block.SetColor(COLOR_PRIMARY, *primary);
  if (secondary) block.SetColor(COLOR_SECONDARY, *secondary);
  if (primaryDark) block.SetColor(COLOR_PRIMARY_DARK, *primaryDark);
  if (secondaryDark) block.SetColor(COLOR_SECONDARY_DARK, *secondaryDark);
  block.SetFloat(EMISSION_AMOUNT, bikeEmission);
  renderer.SetPropertyBlock(block);
}

void ModeVisualSettings::SetCardColors(engine::MaterialPropertyBlock& block, engine::Renderer& renderer,
                                       engine::Material* cardMaterial) const {
  // With no colours given, only the material and the emission change.
  SetColors(block, renderer, nullptr, nullptr, nullptr, nullptr, cardMaterial);
}

void ModeVisualSettings::SetWorldColors(engine::MaterialPropertyBlock& block, engine::Renderer& renderer,
                                        engine::Material* material) const {
  // Both plain colours come before both dark ones. All four share one pointer type, so a swapped
  // pair would still compile.
  SetColors(block, renderer, &bikePrimaryColor, &bikeSecondaryColor, &bikePrimaryColorDark, &bikeSecondaryColorDark,
            material);
}

}  // namespace flipride
