#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace flipride {

class GameInitializer;

// Shows the boot progress as a fill and a percentage, and the app version.
class LoadingBar : public engine::Component {
 public:
  engine::Ref<GameInitializer> gameInitializer;

  template <class V>
  void Fields(V& v) {
    v("gameInitializer", gameInitializer);
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnProgress(float progress);

  float fillAmount() const { return fillAmount_; }
  const std::string& loadingProgressText() const { return loadingProgressText_; }
  const std::string& versionText() const { return versionText_; }

 private:
  float fillAmount_ = 0.0f;
  std::string loadingProgressText_;
  std::string versionText_;
};

}  // namespace flipride
