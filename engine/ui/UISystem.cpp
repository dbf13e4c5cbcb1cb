/*
 * Keeps the lists of canvases, rectangles and layout groups, settles their layouts once per
 * rendered frame and paints canvas layers into draw commands. Registering a canvas installs a
 * camera pass and an overlay pass if none are in place. Whichever pass runs first in a frame calls
 * UpdateLayouts; the later ones see the stored frame number and go straight to drawing. DrawLayers
 * then takes the canvases in DrawOrder and gives each one that matches the camera to a
 * CanvasPainter, which walks its hierarchy carrying fade and clip. All of this shares the single
 * UIState behind S().
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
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

// The lists hold plain pointers and own nothing, so an object must be unregistered before it is
// destroyed.
struct UIState {
  std::vector<Canvas*> canvases;
  std::vector<RectTransform*> rects;
  std::vector<LayoutGroup*> groups;
  Signal<> layoutComplete;
  int passId = -1, cameraPassId = -1;
  int layoutFrame = -1;
  bool resetConnected = false;
};

UIState& S() {
  static UIState s;
  if (!s.resetConnected) {
    s.resetConnected = true;
    // The handler reaches `s` without a capture because it is static. Setting the pass ids to -1
    // lets the next canvas install the passes again. Subscribers of `layoutComplete` are kept, and
    // `resetConnected` stays true so that the handler is connected once.
    Engine::onReset().Connect([] {
      s.canvases.clear();
      s.rects.clear();
      s.groups.clear();
      s.passId = s.cameraPassId = -1;
      s.layoutFrame = -1;
    });
  }
  return s;
}

template <class T>
void Add(std::vector<T*>& list, T* item) {
  // Registering twice leaves one entry, at its first position.
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
  std::erase(list, item);
}

// The first of a frame's UI passes settles the layouts for all of them.
void LayoutsForThisFrame() {
  UIState& s = S();
  if (s.layoutFrame == RenderSystem::framesRendered()) return;
  s.layoutFrame = RenderSystem::framesRendered();
  UISystem::UpdateLayouts();
}

void InstallPass() {
  UIState& s = S();
  if (s.passId >= 0) return;
  s.cameraPassId = RenderSystem::AddCameraPass([](const Camera& camera, std::vector<DrawCommand>& out) {
    LayoutsForThisFrame();
    UISystem::DrawLayers(&camera, out);
  });
  s.passId = RenderSystem::AddOverlayPass([](std::vector<DrawCommand>& out) { UISystem::Draw(out); });
}

// Tells the components of every rectangle whose size changed since the last
// check.
void CheckSizes() {
  // The callbacks below may register or unregister rectangles, so the loop runs over a copy. The
  // lookup in the live list then skips a rectangle that an earlier callback removed, before its
  // pointer is used.
  const std::vector<RectTransform*> rects = S().rects;
  for (RectTransform* rect : rects) {
    if (std::find(S().rects.begin(), S().rects.end(), rect) == S().rects.end()) continue;
    const Vector2 size = rect->rect().size();
    if (size == rect->lastCheckedSize()) continue;
    // A negative stored width marks a rectangle that was never measured. Its first size is
    // recorded and flagged as a change, but no component is called.
    const bool first = rect->lastCheckedSize().x < 0.0f;
    rect->SetLastCheckedSize(size);
    rect->SetHasChanged(true);
    if (first) continue;
    for (UIBehaviour* b : rect->gameObject()->GetComponents<UIBehaviour>()) {
      if (b->isActiveAndEnabled()) b->OnRectTransformDimensionsChange();
    }
  }
}

bool StartsLayer(const GameObject& go) {
  const Canvas* c = go.GetComponent<Canvas>();
  return c && c->enabled() && c->drawsOwnLayer();
}

// Position of a layer's drawing camera among the frame's cameras (by depth);
// overlays come after every camera.
int CameraRank(const Canvas& c) {
  const Camera* camera = c.drawingCamera();
  if (camera == nullptr) return std::numeric_limits<int>::max();
  // The rank counts the active cameras of smaller depth: with depths 0, 1 and 5, a canvas on the
  // last gets 2. Cameras of equal depth share a rank, which leaves their canvases to be ordered by
  // `sortingOrder`.
  int rank = 0;
  for (const Camera* other : Camera::allCameras()) {
    if (other != camera && other->isActiveAndEnabled() && other->depth() < camera->depth()) ++rank;
  }
  return rank;
}

int Depth(const Canvas& c) {
  int depth = 0;
  for (const Transform* t = c.transform()->parent(); t; t = t->parent()) ++depth;
  return depth;
}

// Paints one layer in hierarchy order: a node's own graphics first, then its children over them.
class CanvasPainter {
 public:
  CanvasPainter(const Canvas& canvas, std::vector<DrawCommand>& out) : context_(canvas, out) {}

  // The whole layer: a nested layer starts with the fade and clip of the
  // nodes above it, up to its root canvas.
  void PaintLayer() {
    const Canvas& layer = context_.canvas();
    float alpha = 1.0f;
    std::optional<Rect> clip;
    if (!layer.isRootCanvas()) {
      std::vector<const Transform*> above;
      const Transform* top = layer.rootCanvas()->transform();
      for (const Transform* t = layer.transform()->parent(); t; t = t->parent()) {
        above.push_back(t);
        if (t == top) break;
      }
      // The list was gathered from the nearest parent upwards, so it is applied in reverse,
      // outermost first. Order matters for `ignoreParentGroups`: an outer alpha of 0.5 followed by
      // an ignoring group of 0.8 gives 0.8, while the other way round would give 0.4.
      for (auto it = above.rbegin(); it != above.rend(); ++it) Apply(**it, alpha, clip);
    }
    Paint(*layer.transform(), alpha, clip);
  }

 private:
  void Apply(const Transform& node, float& alpha, std::optional<Rect>& clip) const {
    const GameObject* go = node.gameObject();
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
  }

  // `alpha` and `clip` are passed by value, so what a node applies reaches its descendants but not
  // its siblings.
  void Paint(const Transform& node, float alpha, std::optional<Rect> clip) {
    const GameObject* go = node.gameObject();
    if (!go->activeInHierarchy()) return;
    // A nested layer has its own entry in DrawOrder; walking into it here would paint it twice.
    if (&node != context_.canvas().transform() && StartsLayer(*go)) return;
    Apply(node, alpha, clip);
    // Zero alpha skips only this node's graphics. The children are still visited, because a group
    // below with `ignoreParentGroups` can bring the alpha back above zero.
    if (alpha > 0.0f) {
      for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        context_.Begin(*g, alpha, clip);
        g->Populate(context_);
      }
    }
    for (const Transform* child : node.children()) Paint(*child, alpha, clip);
  }

  Rect ScreenArea(const RectTransform& rect) const {
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    // Takes the box around all four corners, so a rotated mask clips to its upright bounding box
    // and not to its slanted edges.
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
    // The far edges never fall below the near ones, so areas that don't overlap give an empty
    // rectangle instead of a negative size: 0..10 with 20..30 becomes 20..20.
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
  struct Entry {
    Canvas* canvas;
    int rank, depth;
  };
  std::vector<Entry> layers;
  for (Canvas* c : S().canvases) {
    if (c->drawsOwnLayer()) layers.push_back({c, CameraRank(*c), Depth(*c)});
  }
  // Compares camera rank, then `sortingOrder`, then nesting depth, so that at equal order a nested
  // layer lands above its parent. The enable serial settles what is left, the later one on top.
  std::stable_sort(layers.begin(), layers.end(), [](const Entry& a, const Entry& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.canvas->enableSerial() < b.canvas->enableSerial();
  });
  std::vector<Canvas*> out;
  out.reserve(layers.size());
  for (const Entry& e : layers) out.push_back(e.canvas);
  return out;
}

Signal<>& UISystem::onLayoutComplete() { return S().layoutComplete; }

void UISystem::UpdateLayouts() {
  // Screen size comes first, since the rectangles below take theirs from the root. Each loop runs
  // over a copy, so a list may change while its members are being called.
  for (Canvas* c : std::vector<Canvas*>(S().canvases)) c->UpdateRootRect();
  CheckSizes();
  for (LayoutGroup* g : std::vector<LayoutGroup*>(S().groups)) g->CheckChildren();
  LayoutRebuilder::RebuildQueued();
  // The rebuild may have resized rectangles after the first check, so their components are told
  // before drawing.
  CheckSizes();
  // A rectangle's place depends on its parent's size: every Transform is
  // brought up to date before anything reads it for drawing.
  for (RectTransform* rect : std::vector<RectTransform*>(S().rects)) rect->SyncTransform();
  S().layoutComplete.Raise();
}

void UISystem::DrawLayers(const Camera* camera, std::vector<DrawCommand>& out) {
  // A back end that wants no geometry gets none; the passes still bring the
  // layouts up to date, as the event system reads them.
  if (!RenderSystem::backend().wantsGeometry()) return;
  for (Canvas* c : DrawOrder()) {
    // Overlay canvases have no drawing camera, so a null `camera` selects exactly those.
    if (!c->isActiveAndEnabled() || c->drawingCamera() != camera) continue;
    CanvasPainter(*c, out).PaintLayer();
  }
}

void UISystem::Draw(std::vector<DrawCommand>& out) {
  LayoutsForThisFrame();
  DrawLayers(nullptr, out);
}

}  // namespace engine
