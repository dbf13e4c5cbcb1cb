/*
 * Keeps one splash object across scene loads and fades its images from opaque to transparent, then
 * destroys or deactivates it. Static calls reach it through the stored instance and do nothing
 * when there is none. The second component waits one second after waking and switches the splash
 * off, whatever its fade has reached.
 */
#include "presentation/ui/SplashScreenFade.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace flipride {

namespace {

void SetAlpha(engine::Image* image, float alpha) {
  if (image == nullptr) return;
  engine::Color c = image->color();
  c.a = alpha;
  image->SetColor(c);
}

}  // namespace

void SplashScreenFade::Awake() {
  engine::Object::DontDestroyOnLoad(gameObject());
  instance_ = this;
}

void SplashScreenFade::OnDestroy() {
  // Clears the reference only if it is still this object, as a later splash may have replaced it.
  if (instance_.Get() == this) instance_ = nullptr;
}

void SplashScreenFade::FadeOutScreen() {
  if (SplashScreenFade* s = Instance()) s->FadeOut();
}

void SplashScreenFade::FadeOut() {
  if (!didFadeOut) StartRoutine(Fade());
}

void SplashScreenFade::UpdateAlpha(float alpha) {
  SetAlpha(logo.Get(), alpha);
  for (const engine::Ref<engine::Image>& segment : splashSegments) SetAlpha(segment.Get(), alpha);
}

engine::Routine SplashScreenFade::Fade() {
  float progress = 0.0f;
  const float speed = 1.0f / fadeLength;
  while (progress <= 1.0f) {
    progress += engine::Time::deltaTime() * speed;
    // The last step can pass 1: with a fadeLength of 2 and frames of 0.5, progress runs 0.25, 0.5,
    // 0.75, 1, 1.25, hence the clamp.
    UpdateAlpha(1.0f - engine::Mathf::Clamp01(progress));
    co_await engine::NextFrame{};
  }
  UpdateAlpha(0.0f);
  didFadeOut = true;
  if (destroyWhenDone) {
    if (instance_.Get() == this) instance_ = nullptr;
    engine::Object::Destroy(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}

void HideSplashScreenOnSceneLoaded::Awake() {
  if (SplashScreenFade::HasInstance()) StartRoutine(HideLater());
}

engine::Routine HideSplashScreenOnSceneLoaded::HideLater() {
  co_await engine::WaitForSeconds{1.0f};
  HideSplashScreen();
}

void HideSplashScreenOnSceneLoaded::HideSplashScreen() {
  if (SplashScreenFade* s = SplashScreenFade::Instance()) s->gameObject()->SetActive(false);
}

}  // namespace flipride
