#pragma once

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace flipride {

class IBannerSpace;

// Keeps the game's full-screen UI rectangle clear of the banner advert at
// the bottom and of the top inset (the banner layer's figures, in screen
// pixels, turned into canvas units), and paints black covers over the
// strips it leaves free. It recalculates when enabled, when the banner
// layer says its figures changed, and when its canvas changes.
class UI_SpaceManager : public engine::Component {
 public:
  static constexpr const char* kLogCategory = "SpaceManager";

  template <class V>
  void Fields(V& v) {
    v("thisRect", thisRect);
    v("parentCanvas", parentCanvas);
  }

  engine::Ref<engine::RectTransform> thisRect;
  engine::Ref<engine::Canvas> parentCanvas;
  engine::Ref<engine::RectTransform> coverTop;
  engine::Ref<engine::RectTransform> coverBottom;

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override { ReCalculateSafeArea(); }
  void Update() override;

  void ReCalculateSafeArea();
  // Finds the canvas and the own rectangle and stretches the rectangle over
  // its parent.
  void Setup();

 private:
  engine::RectTransform* CreateCover(const char* name, bool top);

  // The banner layer listened to, left by that one even when another is
  // installed meanwhile.
  IBannerSpace* banner_ = nullptr;
  int bannerConnection_ = -1;
};

}  // namespace flipride
