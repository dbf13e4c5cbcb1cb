/*
 * Enters the presentation types in a type registry, each under a string equal to its class name
 * without the namespace. The one public function registers the music manager and then runs four
 * file-local helpers, which split the rest by subject. A type goes in as a component, as an asset
 * or as a value with a base type. No state is kept here; the registry passed in is all that the
 * functions work on.
 */
#include "presentation/RegisterPresentationTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioService.h"
#include "presentation/audio/CrossFadeAudio.h"
#include "presentation/audio/FeedbackAudioSteps.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/PooledAudioSource.h"
#include "presentation/effects/FeedbackUtilities.h"
#include "presentation/effects/GradientTextEffect.h"
#include "presentation/effects/MaterialColorHelper.h"
#include "presentation/effects/MotionHelpers.h"
#include "presentation/effects/ParticleSeekers.h"
#include "presentation/effects/ParticleStarter.h"
#include "presentation/effects/SetColor.h"
#include "presentation/effects/SingleShotEffect.h"
#include "presentation/effects/TextFloater.h"
#include "presentation/ui/BloomPerformance.h"
#include "presentation/ui/Fillbar.h"
#include "presentation/ui/InputBlockerUI.h"
#include "presentation/ui/LayoutComponents.h"
#include "presentation/ui/ScreenAdaptation.h"
#include "presentation/ui/ScreenInfo.h"
#include "presentation/ui/ScrollSnapRect.h"
#include "presentation/ui/SetTextCore.h"
#include "presentation/ui/SmartButton.h"
#include "presentation/ui/SplashScreenFade.h"
#include "presentation/ui/SpriteLookups.h"
#include "presentation/ui/SpriteSheetAnimation.h"
#include "presentation/ui/TextLinkOpener.h"
#include "presentation/ui/UI_FPSCounter.h"
#include "presentation/ui/UI_SlotWheel.h"
#include "presentation/ui/UI_SpaceManager.h"

namespace flipride {

namespace {

// Components only. Related classes need a line each: registering TextFloater does not register
// TextFloaterPool, TextFloaterSpawner or TextFloaterWorldPos.
void RegisterEffects(engine::TypeRegistry& types) {
  types.RegisterComponent<SetColor>("SetColor");
  types.RegisterComponent<SetMaterialColors>("SetMaterialColors");
  types.RegisterComponent<GradientTextEffect>("GradientTextEffect");
  types.RegisterComponent<TextFloater>("TextFloater");
  types.RegisterComponent<TextFloaterPool>("TextFloaterPool");
  types.RegisterComponent<TextFloaterSpawner>("TextFloaterSpawner");
  types.RegisterComponent<TextFloaterWorldPos>("TextFloaterWorldPos");
  types.RegisterComponent<PlayFeedbacksOnMain>("PlayFeedbacksOnMain");
  types.RegisterComponent<PhysicsRotator2D>("PhysicsRotator2D");
  types.RegisterComponent<RandomForce2D>("RandomForce2D");
  types.RegisterComponent<SimpleOscillate>("SimpleOscillate");
  types.RegisterComponent<TemplateSocketSpawner>("TemplateSocketSpawner");
  types.RegisterComponent<RenderTextureCreator>("RenderTextureCreator");
}

// Mostly components, with two assets at the end. A more specific control such as
// SmartButtonHoldable has its own entry beside SmartButton, since a registration covers just the
// class given as template argument.
void RegisterTextsAndControls(engine::TypeRegistry& types) {
  types.RegisterComponent<SetTextUI>("SetTextUI");
  types.RegisterComponent<SetTextRendered>("SetTextRendered");
  types.RegisterComponent<SetTextEvent>("SetTextEvent");
  types.RegisterComponent<SetTextLocalized>("SetTextLocalized");
  types.RegisterComponent<TextColorAnimation>("TextColorAnimation");
  types.RegisterComponent<NameAsLabel>("NameAsLabel");
  types.RegisterComponent<Fillbar>("Fillbar");
  types.RegisterComponent<Counter>("Counter");
  types.RegisterComponent<UITimer>("UITimer");
  types.RegisterComponent<SmartButton>("SmartButton");
  types.RegisterComponent<SmartToggle>("SmartToggle");
  types.RegisterComponent<SmartButtonHoldable>("SmartButtonHoldable");
  types.RegisterComponent<TextLinkOpener>("TextLinkOpener");
  types.RegisterComponent<SpriteSheetAnimation>("SpriteSheetAnimation");
  // The two concrete wheels are entered under their own names; the header's name, UI_SlotWheel, is
  // not registered as a type here.
  types.RegisterComponent<UI_ImageSlotWheel>("UI_ImageSlotWheel");
  types.RegisterComponent<UI_TextSlotWheel>("UI_TextSlotWheel");
  // Lookup tables go in through RegisterAsset, not RegisterComponent. The string drops the nested
  // namespace, so a class called SpriteByValue in another namespace would ask for the same name.
  types.RegisterAsset<ZK::UI_Kit::Sprites::Lookups::SpriteByValue>("SpriteByValue");
  types.RegisterAsset<ZK::UI_Kit::Sprites::Lookups::AtlasLookups>("AtlasLookups");
}

// The compiler checks the template argument but not the string, so a misspelled name still builds.
// Prefixes and underscores belong to the name, as in Zk_HorizontalLayoutGroup.
void RegisterScreenAndLayout(engine::TypeRegistry& types) {
  types.RegisterComponent<AspectRatioTrigger>("AspectRatioTrigger");
  types.RegisterComponent<UI_SpaceManager>("UI_SpaceManager");
  types.RegisterComponent<ScaleToResolution>("ScaleToResolution");
  types.RegisterComponent<DPIDragThreshold>("DPIDragThreshold");
  types.RegisterComponent<SplashScreenFade>("SplashScreenFade");
  types.RegisterComponent<HideSplashScreenOnSceneLoaded>("HideSplashScreenOnSceneLoaded");
  types.RegisterComponent<InputBlockerUI>("InputBlockerUI");
  types.RegisterComponent<ScrollSnapRect>("ScrollSnapRect");
  types.RegisterComponent<Zk_HorizontalLayoutGroup>("Zk_HorizontalLayoutGroup");
  types.RegisterComponent<AutoLayoutElement>("AutoLayoutElement");
  types.RegisterComponent<CenteredGridLayoutGroup>("CenteredGridLayoutGroup");
  types.RegisterComponent<SizeCopyOnChange>("SizeCopyOnChange");
}

// Uses all three kinds of registration, so a new line here has to take the call that fits its
// type.
void RegisterAudioAndEffects(engine::TypeRegistry& types) {
  // The service, its settings and the sample categories are assets, while the pooled source and
  // the cross-fade below them are components.
  types.RegisterAsset<ZK::Audio::AudioService>("AudioService");
  types.RegisterAsset<ZK::Audio::AudioServiceSettings>("AudioServiceSettings");
  types.RegisterAsset<ZK::Audio::AudioSampleCategory>("AudioSampleCategory");
  types.RegisterComponent<ZK::Audio::PooledAudioSource>("PooledAudioSource");
  types.RegisterComponent<ZK::Audio::CrossFadeAudio>("CrossFadeAudio");
  types.RegisterComponent<AudioManager>("AudioManager");
  // Feedback steps are registered as values and also name their base, engine::FeedbackStep. The
  // two audio steps differ by a single letter, so swapped strings would compile and enter each
  // type under the other's name.
  types.RegisterValue<FeedbacksAudioZK, engine::FeedbackStep>("FeedbacksAudioZK");
  types.RegisterValue<FeedbackAudioZK, engine::FeedbackStep>("FeedbackAudioZK");
  types.RegisterComponent<BloomPerformance>("BloomPerformance");
  types.RegisterComponent<UI_FPSCounter>("UI_FPSCounter");
  types.RegisterComponent<SingleShotEffect>("SingleShotEffect");
  types.RegisterComponent<EffectController>("EffectController");
  // A feedback step again, hence the base type, although its neighbours EffectController and
  // ParticleStarter are components.
  types.RegisterValue<FeedbackEffect, engine::FeedbackStep>("FeedbackEffect");
  types.RegisterComponent<ParticleStarter>("ParticleStarter");
  types.RegisterComponent<EnableOnBuild>("EnableOnBuild");
  types.RegisterComponent<ParticleSeek>("ParticleSeek");
  types.RegisterComponent<ParticleSeekLinear>("ParticleSeekLinear");
  types.RegisterComponent<ParticleSeekCurved>("ParticleSeekCurved");
}

}  // namespace

// The helpers sit in an unnamed namespace and can be reached only from this file, so a new helper
// registers nothing until it is called here.
void RegisterPresentationTypes(engine::TypeRegistry& types) {
  types.RegisterComponent<MusicManager>("MusicManager");
  RegisterEffects(types);
  RegisterTextsAndControls(types);
  RegisterScreenAndLayout(types);
  RegisterAudioAndEffects(types);
}

}  // namespace flipride
