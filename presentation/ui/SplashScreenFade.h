#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
}

namespace flipride {

// The splash screen's logo, kept across scene loads until it fades out
// over `fadeLength` seconds (then destroyed, or hidden) or a scene hides it.
// The last one created is the instance.
class SplashScreenFade : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("fadeLength", fadeLength, engine::FieldFlags::Positive);
    v("logo", logo);
    v("splashSegments", splashSegments);
    v("destroyWhenDone", destroyWhenDone);
  }

  float fadeLength = 1.0f;
  bool didFadeOut = false;
  engine::Ref<engine::Image> logo;
  std::vector<engine::Ref<engine::Image>> splashSegments;
  bool destroyWhenDone = true;

  static bool HasInstance() { return static_cast<bool>(instance_); }
  static SplashScreenFade* Instance() { return instance_.Get(); }
  static void FadeOutScreen();

  void Awake() override;
  void OnDestroy() override;
  void FadeOut();
  // The alpha of the logo and of every segment, their colours kept.
  void UpdateAlpha(float alpha);

 private:
  engine::Routine Fade();
  static inline engine::Ref<SplashScreenFade> instance_;
};

// Hides the splash screen (without a fade) 1 s of game time after the scene
// that holds it was created.
class HideSplashScreenOnSceneLoaded : public engine::Component {
 public:
  template <class V>
  void Fields(V&) {}

  void Awake() override;
  static void HideSplashScreen();

 private:
  engine::Routine HideLater();
};

}  // namespace flipride
