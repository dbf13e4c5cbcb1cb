/*
 * Listens to the boot's progress event while enabled and writes each value to the bar and the
 * percentage text.
 */
#include "gameplay/boot/LoadingBar.h"

#include "core/util/Format.h"
#include "engine/platform/Application.h"
#include "gameplay/boot/GameInitializer.h"

namespace flipride {

void LoadingBar::OnEnable() {
  if (GameInitializer* boot = gameInitializer.Get()) {
    boot->loadProgress.AddListener(ZK::Callback<float>{this, &LoadingBar::OnProgress});
  }
  if (engine::Text* text = versionText.Get()) text->SetText(engine::Application::version());
}

void LoadingBar::OnDisable() {
  if (GameInitializer* boot = gameInitializer.Get()) {
    // The callback is built anew here, so removal depends on naming the same object and method as
    // OnEnable did.
    boot->loadProgress.RemoveListener(ZK::Callback<float>{this, &LoadingBar::OnProgress});
  }
}

void LoadingBar::OnProgress(float progress) {
  if (engine::Text* text = loadingProgressText.Get()) text->SetText(ZK::Format("{0:0%}", progress));
  if (engine::Image* bar = loadingBar.Get()) bar->SetFillAmount(progress);
}

}  // namespace flipride
