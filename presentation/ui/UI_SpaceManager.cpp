/*
 * Keeps a full-size UI rectangle clear of the banner by insetting its top and bottom, and fills
 * the freed strips with black covers. A recalculation follows either a banner event or a change of
 * the canvas rectangle seen in Update, and it ends by clearing the canvas's change flag. It needs
 * the references that Setup finds.
 */
#include "presentation/ui/UI_SpaceManager.h"

#include <cmath>

#include "core/util/Port.h"
#include "core/log/DevLog.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ports/PresentationPorts.h"
#include "presentation/ui/UIRectExtensions.h"

namespace flipride {

namespace {

constexpr int kUILayer = 5;

}  // namespace

void UI_SpaceManager::Awake() {
  banner_ = Port<IBannerSpace>::Current();
  if (banner_) bannerConnection_ = banner_->OnBannerChanged().Connect([this] { ReCalculateSafeArea(); });
  coverTop = CreateCover("TopCover", true);
  coverBottom = CreateCover("BottomCover", false);
}

void UI_SpaceManager::OnDestroy() {
  // The handler captures this object, so it must not outlive it; -1 stands for no connection.
  if (banner_ && bannerConnection_ >= 0) banner_->OnBannerChanged().Disconnect(bannerConnection_);
  banner_ = nullptr;
  bannerConnection_ = -1;
}

engine::RectTransform* UI_SpaceManager::CreateCover(const char* name, bool top) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->SetLayer(kUILayer);
  auto* rect = go->AddComponent<engine::RectTransform>();
  auto* image = go->AddComponent<engine::Image>();
  image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  // Under the same parent, just before the manager, so it is drawn first.
  go->transform()->SetParent(transform()->parent(), false);
  go->transform()->SetSiblingIndex(transform()->GetSiblingIndex());
  go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  // Both vertical anchors sit on one edge, so with zero offsets the cover has no height until
  // ReCalculateSafeArea moves its inner edge.
  rect->SetAnchorMin({0.0f, top ? 1.0f : 0.0f});
  rect->SetAnchorMax({1.0f, top ? 1.0f : 0.0f});
  rect->SetPivot({0.5f, top ? 1.0f : 0.0f});
  rect->SetOffsetMin({0.0f, 0.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
  return rect;
}

void UI_SpaceManager::Update() {
  engine::Canvas* canvas = parentCanvas.Get();
  engine::RectTransform* canvasRect = canvas ? canvas->rectTransform() : nullptr;
  if (canvasRect && canvasRect->hasChanged()) ReCalculateSafeArea();
}

void UI_SpaceManager::ReCalculateSafeArea() {
  engine::RectTransform* rect = thisRect.Get();
  engine::Canvas* canvas = parentCanvas.Get();
  if (rect == nullptr || canvas == nullptr) return;
  const IBannerSpace* banner = Port<IBannerSpace>::Current();
  const float bottomOffset = banner ? banner->bottomOffset() : 0.0f;
  const float topOffset = banner ? banner->topOffset() : 0.0f;
  const float scale = canvas->scaleFactor();

  if (engine::Mathf::Approximately(bottomOffset, 0.0f)) {
    UIRectExtensions::SetBottom(*rect, 0.0f);
    if (coverBottom) UIRectExtensions::SetTop(*coverBottom, 0.0f);
  } else {
    // Dividing by the scale turns the offset into canvas units. An offset of 100 at scale 2 gives
    // 99 / 2 = 49.5, rounded down to 49.
    const int bottom = static_cast<int>(std::floor((bottomOffset - 1.0f) / scale));
    UIRectExtensions::SetBottom(*rect, static_cast<float>(bottom));
    const bool cover = banner && banner->needsBottomCover();
    // SetTop turns the sign, so -49 raises the cover's upper edge to 49, level with the area's
    // bottom.
    if (coverBottom) UIRectExtensions::SetTop(*coverBottom, cover ? static_cast<float>(-bottom) : 0.0f);
  }

  if (engine::Mathf::Approximately(topOffset, 0.0f)) {
    UIRectExtensions::SetTop(*rect, 0.0f);
    if (coverTop) UIRectExtensions::SetBottom(*coverTop, 0.0f);
  } else {
    // Rounded up, unlike the bottom: 101 at scale 2 gives 51.
    const float top = std::ceil(topOffset / scale);
    UIRectExtensions::SetTop(*rect, top);
    // The cover's lower edge lands at -51.5 for a top of 51, half a unit into the area, so the two
    // overlap.
    if (coverTop) UIRectExtensions::SetBottom(*coverTop, -0.5f - top);
  }
  // Cleared last, or Update would recalculate on every frame.
  if (engine::RectTransform* canvasRect = canvas->rectTransform()) canvasRect->SetHasChanged(false);
}

void UI_SpaceManager::Setup() {
  parentCanvas = gameObject()->GetComponentInParent<engine::Canvas>(true);
  thisRect = gameObject()->GetComponent<engine::RectTransform>();
  if (!parentCanvas || !thisRect) {
    ZK::DevLog::LogError(kLogCategory, "No canvas or rectTransform was found! Stuff will not work properly, fix me!");
  }
  if (engine::RectTransform* rect = thisRect.Get()) {
    // Stretched over the parent, so the offsets written later act as insets from its edges.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
  }
}

}  // namespace flipride
