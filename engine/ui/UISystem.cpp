#include "engine/ui/UISystem.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

namespace {

struct UIState {
  std::vector<Canvas*> canvases;
  std::vector<RectTransform*> rects;
  std::vector<LayoutGroup*> groups;
  Signal<> layoutComplete;
  int passId = -1;
  bool resetConnected = false;
};

UIState& S() {
  static UIState s;
  if (!s.resetConnected) {
    s.resetConnected = true;
    Engine::onReset().Connect([] {
      s.canvases.clear();
      s.rects.clear();
      s.groups.clear();
      s.passId = -1;
    });
  }
  return s;
}

template <class T>
void Add(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
  std::erase(list, item);
}

void InstallPass() {
  UIState& s = S();
  if (s.passId >= 0) return;
  s.passId = RenderSystem::AddOverlayPass([](std::vector<DrawCommand>& out) { UISystem::Draw(out); });
}

// Tells the components of every rectangle whose size changed since the last
// check.
void CheckSizes() {
  const std::vector<RectTransform*> rects = S().rects;
  for (RectTransform* rect : rects) {
    if (std::find(S().rects.begin(), S().rects.end(), rect) == S().rects.end()) continue;
    const Vector2 size = rect->rect().size();
    if (size == rect->lastCheckedSize()) continue;
    const bool first = rect->lastCheckedSize().x < 0.0f;
    rect->SetLastCheckedSize(size);
    rect->SetHasChanged(true);
    if (first) continue;
    for (UIBehaviour* b : rect->gameObject()->GetComponents<UIBehaviour>()) {
      if (b->isActiveAndEnabled()) b->OnRectTransformDimensionsChange();
    }
  }
}

class CanvasPainter {
 public:
  CanvasPainter(const Canvas& canvas, std::vector<DrawCommand>& out) : context_(canvas, out) {}

  void Paint(const Transform& node, float alpha, std::optional<Rect> clip) {
    const GameObject* go = node.gameObject();
    if (!go->activeInHierarchy()) return;
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    }
    for (RectMask2D* m : go->GetComponents<RectMask2D>()) {
      if (!m->enabled()) continue;
      const RectTransform* rect = m->rectTransform();
      if (rect == nullptr) continue;
      const Rect area = ScreenArea(*rect);
      clip = clip ? Intersect(*clip, area) : area;
    }
    if (alpha > 0.0f) {
      for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        context_.Begin(*g, alpha, clip);
        g->Populate(context_);
      }
    }
    for (const Transform* child : node.children()) Paint(*child, alpha, clip);
  }

 private:
  Rect ScreenArea(const RectTransform& rect) const {
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    Vector2 lo = context_.canvas().WorldToScreen(corners[0]), hi = lo;
    for (const Vector3& c : corners) {
      const Vector2 s = context_.canvas().WorldToScreen(c);
      lo = Vector2::Min(lo, s);
      hi = Vector2::Max(hi, s);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  }
  static Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::max(x0, std::min(a.xMax(), b.xMax())), y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
  }

  UIDrawContext context_;
};

}  // namespace

void UISystem::Register(Canvas* canvas) {
  Add(S().canvases, canvas);
  InstallPass();
}
void UISystem::Unregister(Canvas* canvas) { Remove(S().canvases, canvas); }
void UISystem::Register(RectTransform* rect) { Add(S().rects, rect); }
void UISystem::Unregister(RectTransform* rect) { Remove(S().rects, rect); }
void UISystem::Register(LayoutGroup* group) { Add(S().groups, group); }
void UISystem::Unregister(LayoutGroup* group) { Remove(S().groups, group); }

const std::vector<Canvas*>& UISystem::canvases() { return S().canvases; }

std::vector<Canvas*> UISystem::DrawOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* c : S().canvases) {
    if (c->isRootCanvas()) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    // Canvases seen through a camera lie under the overlays.
    const bool ao = a->eventCamera() == nullptr, bo = b->eventCamera() == nullptr;
    if (ao != bo) return !ao;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->enableSerial() < b->enableSerial();
  });
  return roots;
}

Signal<>& UISystem::onLayoutComplete() { return S().layoutComplete; }

void UISystem::UpdateLayouts() {
  for (Canvas* c : std::vector<Canvas*>(S().canvases)) c->UpdateRootRect();
  CheckSizes();
  for (LayoutGroup* g : std::vector<LayoutGroup*>(S().groups)) g->CheckChildren();
  LayoutRebuilder::RebuildQueued();
  CheckSizes();
  // A rectangle's place depends on its parent's size: every Transform is
  // brought up to date before anything reads it for drawing.
  for (RectTransform* rect : std::vector<RectTransform*>(S().rects)) rect->SyncTransform();
  S().layoutComplete.Raise();
}

void UISystem::Draw(std::vector<DrawCommand>& out) {
  // The layouts are the event system's too: brought up to date even when
  // no picture is made.
  UpdateLayouts();
  if (!RenderSystem::backend().wantsGeometry()) return;
  for (Canvas* c : DrawOrder()) {
    if (!c->isActiveAndEnabled()) continue;
    CanvasPainter(*c, out).Paint(*c->transform(), 1.0f, std::nullopt);
  }
}

}  // namespace engine
