#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace flipride {

class GameInitializer;

// Shows the boot progress as the fill of an image and a percentage, and the
// app version. A part left unset is simply not shown.
class LoadingBar : public engine::Component {
 public:
  engine::Ref<GameInitializer> gameInitializer;
  engine::Ref<engine::Image> loadingBar;
  engine::Ref<engine::Text> loadingProgressText;
  engine::Ref<engine::Text> versionText;

  template <class V>
  void Fields(V& v) {
    v("gameInitializer", gameInitializer);
    v("loadingBar", loadingBar);
    v("loadingProgressText", loadingProgressText);
    v("versionText", versionText);
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnProgress(float progress);
};

}  // namespace flipride
