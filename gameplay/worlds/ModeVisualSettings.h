/*
 * Data asset with one world's colours, particle gradients, materials and text settings, plus three
 * const methods that push bike colours onto a renderer. The members are public for direct reading,
 * while the bike colours and emission can also go out through SetWorldColors and SetCardColors,
 * which both end in SetColors. Fields hands the members to a visitor under string names, in the
 * order of their declaration. Nothing here is cached or derived, so a changed member counts from
 * the next read or Set call on.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/asset/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "gameplay/worlds/ParticleColorGradient.h"
#include "gameplay/worlds/RoadVisualSettings.h"

namespace engine {
// Declarations are enough here, because the header uses these types only by reference or inside
// engine::Ref. The .cpp includes the full render headers it needs to call them.
class GameObject;
class MaterialPropertyBlock;
class Renderer;
}  // namespace engine

namespace flipride {

// The colour set of a world (or a mode): the menus, the camera, the road,
// the track elements, the bike and the effects read it when they are
// created or start.
class ModeVisualSettings : public engine::Asset {
 public:
  // Shader property names that SetColors passes to the property block. They have to match the
  // shader's own names letter for letter, and a misspelt one still compiles.
  static constexpr const char* COLOR_PRIMARY = "_ColorPrimary";
  static constexpr const char* COLOR_SECONDARY = "_ColorSecondary";
  static constexpr const char* COLOR_PRIMARY_DARK = "_ColorPrimaryDark";
  static constexpr const char* COLOR_SECONDARY_DARK = "_ColorSecondaryDark";
  // Unlike the four colours, which SetColors skips when null, this property is written on each
  // SetColors call, with bikeEmission as its value.
  static constexpr const char* EMISSION_AMOUNT = "_EmissionAmount";

  // Titles of the field groups, in order.
  static constexpr std::array<std::string_view, 11> GroupTitles{
      "Main Menu", "Camera", "Road Visuals", "Player Visuals", "Floater Text", "Booster",
      "Jump Pad",  "Cannon", "Gravity",      "Gravity/Switch", "Finish Line"};

  // Main Menu
  engine::Color uiHighlightColor;
  engine::Color uiHighlightColor2;
  engine::Color uiDarkColor;
  // White unless an asset sets it; the other menu colours name no default here.
  engine::Color uiClaimableColor = engine::Color::white();
  // The four world settings from here on are plain strings, empty until set, whereas the camera
  // template and the materials below are typed engine::Ref members.
  std::string worldSelectIcon;
  std::string worldSelectBackground;
  std::string worldSelectBanner;
  std::string worldTransitionBackground;
  // Camera
  engine::Ref<engine::GameObject> cameraEffectTemplate;
  engine::Color cameraBackgroundColor;
  // Road Visuals
  RoadVisualSettings staticRoadVisuals;
  // Has the same type as staticRoadVisuals, so the two kinds of road piece can differ in their
  // landing effects as well as in their surface colours.
  RoadVisualSettings dynamicRoadVisuals;
  // The magnetic and glass materials stand beside the two road sets, not inside them, so a world
  // has one of each and not one per kind of road piece.
  engine::Ref<engine::Material> magneticMaterial;
  // Until it is set, this is a single white colour: mode Color, with colorMin and colorMax white.
  // The same holds for the other ParticleColorGradient members of this class.
  ParticleColorGradient magneticGlow;
  engine::Color magneticOverlayColor;
  engine::Color magneticOverlayColorEmission;
  engine::Ref<engine::Material> glassMaterial;
  // Player Visuals
  engine::Color bikePrimaryColor;
  // The bike colours are declared as primary, dark primary, secondary, dark secondary, but
  // SetColors takes primary, secondary, then the two dark ones. Keep the difference in mind when
  // passing them on.
  engine::Color bikePrimaryColorDark;
  engine::Color bikeSecondaryColor;
  engine::Color bikeSecondaryColorDark;
  // Reaches card renderers too, although SetCardColors passes no colours. A value of 0 is still
  // written, so it replaces an emission the renderer already had.
  float bikeEmission = 0.0f;
  // Floater Text
  engine::Gradient floaterGradient;
  // floaterGradient is a plain gradient, while these two effect settings can also be a single
  // colour or a random pick between two values.
  ParticleColorGradient floaterEffectStartColor;
  ParticleColorGradient floaterEffectFlashColor;
  // Booster
  ParticleColorGradient boosterColorOverLifetime;
  ParticleColorGradient boosterGlowColorOverLifetime;
  // The sparks' start colour and colour over lifetime are separate settings, each with its own
  // mode, so one can be a fixed colour while the other is a gradient.
  ParticleColorGradient boosterSparksStartColor;
  ParticleColorGradient boosterSparksColorOverLifetime;
  // Jump Pad
  engine::Color jumpPadButtonColor;
  engine::Color jumpPadButtonEmission;
  ParticleColorGradient jumpPadGlowColorOverLifetime;
  ParticleColorGradient jumpPadSparksColorOverLifetime;
  ParticleColorGradient jumpPadEffectFlashColorOverLifetime;
  // Lines and their trails are coloured separately, and so are the small lines and theirs.
  // Recolouring the jump pad's lines therefore takes four fields, from here to the small trails.
  ParticleColorGradient jumpPadEffectLinesColorOverLifetime;
  ParticleColorGradient jumpPadEffectLinesTrailsColorOverLifetime;
  ParticleColorGradient jumpPadEffectLinesSmallColorOverLifetime;
  ParticleColorGradient jumpPadEffectLinesSmallTrailsColorOverLifetime;
  ParticleColorGradient jumpPadEffectSparksStartColor;
  ParticleColorGradient jumpPadEffectSparksColorOverLifetime;
  // Cannon
  engine::Color cannonBaseColor;
  engine::Color cannonEmissionColor;
  engine::Color cannonGlowColor;
  ParticleColorGradient cannonParticleColorOverLifetime;
  ParticleColorGradient cannonSparkParticleColorOverLifetime;
  // Gravity
  engine::Color gravityFieldMainColor;
  engine::Color gravityFieldBackgroundColor;
  // Main and background colours come in three pairs: the plain one above, this Off pair and the
  // DirectionSwitch pair below. Sparks and gradient have one colour each.
  engine::Color gravityFieldMainOffColor;
  engine::Color gravityFieldBackgroundOffColor;
  engine::Color gravityFieldSparksColor;
  engine::Color gravityFieldGradientColor;
  engine::Color gravityFieldDirectionSwitchMainColor;
  engine::Color gravityFieldDirectionSwitchBackgroundColor;
  // Gravity/Switch
  engine::Color gravitySwitchColorsBase;
  engine::Color gravitySwitchColorsBaseEmission;
  engine::Color gravitySwitchColorSide;
  engine::Color gravitySwitchColorSideEmission;
  // From this flash to the sparks over lifetime, seven settings repeat the jump pad's effect
  // settings name for name. The values are separate, so changing one element leaves the other as
  // it was.
  ParticleColorGradient gravitySwitchEffectFlashColorOverLifetime;
  ParticleColorGradient gravitySwitchEffectLinesColorOverLifetime;
  ParticleColorGradient gravitySwitchEffectLinesTrailsColorOverLifetime;
  ParticleColorGradient gravitySwitchEffectLinesSmallColorOverLifetime;
  ParticleColorGradient gravitySwitchEffectLinesSmallTrailsColorOverLifetime;
  ParticleColorGradient gravitySwitchEffectSparksStartColor;
  ParticleColorGradient gravitySwitchEffectSparksColorOverLifetime;
  ParticleColorGradient gravitySwitchToggleSparksColorOverLifetime;
  ParticleColorGradient gravitySwitchToggleGlowColorOverLifetime;
  ParticleColorGradient gravitySwitchDirectionalGlowColorOverLifetime;
  engine::Color gravitySwitchDirectionalOverlayColor;
  // Finish Line
  // Unset: the finish line keeps its prefab's glow and pulse colours.
  std::optional<engine::Color> finishLineGlowColor;
  // Optional on its own, so one of the two can be set while the other stays with the prefab. Unset
  // is not the same as black: a reader has to test for a value first.
  std::optional<engine::Color> finishLineGlowColorAnimation;
  // This and the two members below are not optional, so they have no unset state that could stand
  // for the prefab's own colours.
  engine::Color finishLineSparkEmission;
  engine::Color finishLineColor;
  ParticleColorGradient finishLineSparksColorOverLifetime;

  // Each call pairs a string with a member. The string is the name a visitor sees, so renaming a
  // member alone leaves that name unchanged, and a new member stays unknown to visitors until it
  // gets a line here.
  template <class V>
  void Fields(V& v) {
    v("uiHighlightColor", uiHighlightColor);
    v("uiHighlightColor2", uiHighlightColor2);
    v("uiDarkColor", uiDarkColor);
    v("uiClaimableColor", uiClaimableColor);
    v("worldSelectIcon", worldSelectIcon);
    v("worldSelectBackground", worldSelectBackground);
    v("worldSelectBanner", worldSelectBanner);
    v("worldTransitionBackground", worldTransitionBackground);
    v("cameraEffectTemplate", cameraEffectTemplate);
    v("cameraBackgroundColor", cameraBackgroundColor);
    // A nested settings object goes in as one entry. It has a Fields template of its own, through
    // which a visitor can reach its members, down to the gradients of the landing effects.
    v("staticRoadVisuals", staticRoadVisuals);
    v("dynamicRoadVisuals", dynamicRoadVisuals);
    v("magneticMaterial", magneticMaterial);
    v("magneticGlow", magneticGlow);
    v("magneticOverlayColor", magneticOverlayColor);
    v("magneticOverlayColorEmission", magneticOverlayColorEmission);
    v("glassMaterial", glassMaterial);
    v("bikePrimaryColor", bikePrimaryColor);
    v("bikePrimaryColorDark", bikePrimaryColorDark);
    v("bikeSecondaryColor", bikeSecondaryColor);
    v("bikeSecondaryColorDark", bikeSecondaryColorDark);
    v("bikeEmission", bikeEmission);
    v("floaterGradient", floaterGradient);
    v("floaterEffectStartColor", floaterEffectStartColor);
    v("floaterEffectFlashColor", floaterEffectFlashColor);
    v("boosterColorOverLifetime", boosterColorOverLifetime);
    v("boosterGlowColorOverLifetime", boosterGlowColorOverLifetime);
    v("boosterSparksStartColor", boosterSparksStartColor);
    v("boosterSparksColorOverLifetime", boosterSparksColorOverLifetime);
    v("jumpPadButtonColor", jumpPadButtonColor);
    v("jumpPadButtonEmission", jumpPadButtonEmission);
    v("jumpPadGlowColorOverLifetime", jumpPadGlowColorOverLifetime);
    v("jumpPadSparksColorOverLifetime", jumpPadSparksColorOverLifetime);
    v("jumpPadEffectFlashColorOverLifetime", jumpPadEffectFlashColorOverLifetime);
    v("jumpPadEffectLinesColorOverLifetime", jumpPadEffectLinesColorOverLifetime);
    v("jumpPadEffectLinesTrailsColorOverLifetime", jumpPadEffectLinesTrailsColorOverLifetime);
    v("jumpPadEffectLinesSmallColorOverLifetime", jumpPadEffectLinesSmallColorOverLifetime);
    v("jumpPadEffectLinesSmallTrailsColorOverLifetime", jumpPadEffectLinesSmallTrailsColorOverLifetime);
    v("jumpPadEffectSparksStartColor", jumpPadEffectSparksStartColor);
    v("jumpPadEffectSparksColorOverLifetime", jumpPadEffectSparksColorOverLifetime);
    v("cannonBaseColor", cannonBaseColor);
    v("cannonEmissionColor", cannonEmissionColor);
    v("cannonGlowColor", cannonGlowColor);
    v("cannonParticleColorOverLifetime", cannonParticleColorOverLifetime);
    v("cannonSparkParticleColorOverLifetime", cannonSparkParticleColorOverLifetime);
    v("gravityFieldMainColor", gravityFieldMainColor);
    v("gravityFieldBackgroundColor", gravityFieldBackgroundColor);
    v("gravityFieldMainOffColor", gravityFieldMainOffColor);
    v("gravityFieldBackgroundOffColor", gravityFieldBackgroundOffColor);
    v("gravityFieldSparksColor", gravityFieldSparksColor);
    v("gravityFieldGradientColor", gravityFieldGradientColor);
    v("gravityFieldDirectionSwitchMainColor", gravityFieldDirectionSwitchMainColor);
    v("gravityFieldDirectionSwitchBackgroundColor", gravityFieldDirectionSwitchBackgroundColor);
    v("gravitySwitchColorsBase", gravitySwitchColorsBase);
    v("gravitySwitchColorsBaseEmission", gravitySwitchColorsBaseEmission);
    v("gravitySwitchColorSide", gravitySwitchColorSide);
    v("gravitySwitchColorSideEmission", gravitySwitchColorSideEmission);
    v("gravitySwitchEffectFlashColorOverLifetime", gravitySwitchEffectFlashColorOverLifetime);
    v("gravitySwitchEffectLinesColorOverLifetime", gravitySwitchEffectLinesColorOverLifetime);
    v("gravitySwitchEffectLinesTrailsColorOverLifetime", gravitySwitchEffectLinesTrailsColorOverLifetime);
    v("gravitySwitchEffectLinesSmallColorOverLifetime", gravitySwitchEffectLinesSmallColorOverLifetime);
    v("gravitySwitchEffectLinesSmallTrailsColorOverLifetime", gravitySwitchEffectLinesSmallTrailsColorOverLifetime);
    v("gravitySwitchEffectSparksStartColor", gravitySwitchEffectSparksStartColor);
    v("gravitySwitchEffectSparksColorOverLifetime", gravitySwitchEffectSparksColorOverLifetime);
    v("gravitySwitchToggleSparksColorOverLifetime", gravitySwitchToggleSparksColorOverLifetime);
    v("gravitySwitchToggleGlowColorOverLifetime", gravitySwitchToggleGlowColorOverLifetime);
    v("gravitySwitchDirectionalGlowColorOverLifetime", gravitySwitchDirectionalGlowColorOverLifetime);
    v("gravitySwitchDirectionalOverlayColor", gravitySwitchDirectionalOverlayColor);
    // Passed as an optional, so the visitor's type has to cope with the unset state as well as
    // with a colour.
    v("finishLineGlowColor", finishLineGlowColor);
    v("finishLineGlowColorAnimation", finishLineGlowColorAnimation);
    v("finishLineSparkEmission", finishLineSparkEmission);
    v("finishLineColor", finishLineColor);
    v("finishLineSparksColorOverLifetime", finishLineSparksColorOverLifetime);
  }

  // Sets the renderer's shared material, writes each given colour and the
  // bike emission into the renderer's property block and applies it.
  void SetColors(engine::MaterialPropertyBlock& block, engine::Renderer& renderer, const engine::Color* primary,
                 const engine::Color* secondary, const engine::Color* primaryDark, const engine::Color* secondaryDark,
                 engine::Material* material) const;
  // SetColors with the material of a colour card's rank (see the card's
  // GetItem) and no colours.
  void SetCardColors(engine::MaterialPropertyBlock& block, engine::Renderer& renderer,
                     engine::Material* cardMaterial) const;
  // SetColors with the four bike colours.
  void SetWorldColors(engine::MaterialPropertyBlock& block, engine::Renderer& renderer,
                      engine::Material* material) const;
};

}  // namespace flipride
